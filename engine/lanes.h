#pragma once

#include <array>
#include <string_view>

namespace tessimorand {

/// One of the sequencer's lanes, from 0 at the top to 35 at the bottom. Each group of twelve
/// follows the semitones downwards from B to C.
using Lane = int;

constexpr int kLaneCount = 36;
constexpr int kSemitonesPerOctave = 12;
constexpr int kHighestNote = 127;

template <typename T>
using PerLane = std::array<T, kLaneCount>;

/// A set of lanes, written as its three groups with the top lane first: '1' is a member.
class LaneSet {
public:
    consteval LaneSet(std::string_view top, std::string_view middle, std::string_view bottom) {
        Lane lane = 0;
        for (const std::string_view group : {top, middle, bottom}) {
            for (const char mark : group) {
                members.at(lane++) = mark == '1';
            }
        }
    }

    /// The same lanes in each group.
    consteval explicit LaneSet(std::string_view group) : LaneSet(group, group, group) {}

    [[nodiscard]] constexpr bool Has(Lane lane) const { return members[lane]; }

private:
    PerLane<bool> members{};
};

constexpr LaneSet WhiteKeyLanes("1.1.1.11.1.1");  // B, A, G, F, E, D, C
constexpr LaneSet BlackKeyLanes(".1.1.1..1.1.");  // A#, G#, F#, D#, C#

}  // namespace tessimorand
