/*
 * Checks how a host's parameter values between 0 and 1 are turned into slider values, and back
 * into the initial parameter values. One test walks the parameters by index against a table, the
 * other feeds one parameter a series of awkward values.
 */
#include <gtest/gtest.h>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

struct Parameters : testing::Test, Rig {};

TEST_F(Parameters, EachSteersItsSliderOverItsRange) {
    struct Row {
        int slider;
        std::string name;
        float initial;
        double min;
        double max;
    };
    // The position of a row is the parameter index, so the order matters: live mode, then 36 lane
    // switches, then the nine below.
    std::vector<Row> rows = {{1, "LIVE play mode", 0, 0, 1}};
    for (int slider = 11; slider <= 46; ++slider) {
        rows.push_back({slider, std::to_string(slider), 1, 0, 1});
    }
    // Initial values are the slider's place in its range: the divider starts at 1, which gives (1
    // - 0.25) / (2 - 0.25) = 0.75 / 1.75.
    rows.insert(rows.end(), {{48, "all notes ON or OFF", 0, 0, 2},
                             {49, "all notes white or black", 0, 0, 10},
                             {50, "pattern selector", 1 / 11.0F, 0, 11},
                             {51, "manual BPM speed for LIVE use", 0.25, 0, 480},
                             {60, "speed divider", 0.75F / 1.75F, 0.25, 2},
                             {61, "BPM governor top or bottom", 1, 0, 1},
                             {62, "tail faster or slower", 1, 0, 1},
                             {63, "reset disc-offsets", 0, 0, 1},
                             {64, "note length", 2 / 6.0F, 0, 6}});
    for (int index = 0; index < Parameter::count; ++index) {
        const Row& row = rows.at(index);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(effect.GetParameterName(index), row.name);
        EXPECT_FLOAT_EQ(host.GetParameter(index), row.initial);
        host.SetParameter(index, 1);
        EXPECT_EQ(sliders[row.slider], row.max);
        host.SetParameter(index, 0);
        EXPECT_EQ(sliders[row.slider], row.min);
    }
}

TEST_F(Parameters, AValueMovesToTheNearestStepWithinTheRangeOrIsIgnored) {
    // Order matters, since an ignored value must leave the 1.25 set before it. The steps are 0.25
    // wide: 0.5 gives 1.125, which is halfway and goes up to 1.25; 0.07 gives 0.3725 and goes down
    // to 0.25; 0.08 gives 0.39 and goes up to 0.5.
    const std::vector<std::pair<float, double>> inTurn = {
        {0.5F, 1.25}, {kNan, 1.25},  {kInfinity, 1.25}, {-kInfinity, 1.25},
        {7.0F, 2},    {-3.0F, 0.25}, {0.07F, 0.25},     {0.08F, 0.5}};
    for (const auto& [value, expected] : inTurn) {
        host.SetParameter(Parameter::speed, value);
        EXPECT_EQ(sliders[Slider::speedDivider], expected) << value;
    }
}

}  // namespace
}  // namespace tessimorand
