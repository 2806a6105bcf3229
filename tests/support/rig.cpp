/*
 * Supplies the fakes that replace the platform, and the rig that puts a plug-in on them inside a
 * host. The drawing context turns each mark into a line of text, so tests compare strings instead
 * of pixels. Mouse input goes through the client that the plug-in handed to the fake editor on
 * opening, and a paint after it lets the effect respond. Image loads, repaint requests and log
 * lines are recorded for tests to look at.
 */
#include "tests/support/rig.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "runtime/plugin_adapter.h"

namespace tessimorand {
namespace {

template <typename... Values>
std::string Printed(const char* format, Values... values) {
    // Room for 99 characters and a terminator; snprintf cuts longer text.
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

std::string Spelled(Pixel colour) {
    return Printed(" %02x%02x%02x%02x", colour.red, colour.green, colour.blue, colour.alpha);
}

std::string Spelled(double x, double y) {
    return Printed(" %g,%g", x, y);
}

// Prints the corner and then the size: a box from 25,100 to 75,190 becomes "25,100 50x90".
std::string Spelled(Box box) {
    return Spelled(box.left, box.top) +
           Printed(" %gx%g", box.right - box.left, box.bottom - box.top);
}

std::string Quoted(std::string_view text) {
    return std::string(" '").append(text).append("'");
}

}  // namespace

ImageHolder FakeModule::LoadImageResource(int number) {
    // Counted before the outcome is known, so failed loads show up too.
    ++attempts;
    return hasResources ? ImageHolder(Bitmap(100 + number, 10)) : std::nullopt;
}

ImageHolder FakeModule::LoadImageFile(const std::string& path) {
    ++attempts;
    return files.contains(path) ? ImageHolder(Bitmap(200, 10)) : std::nullopt;
}

bool FakeEditor::Open(void* /*parent*/, int /*width*/, int /*height*/, EditorClient& editorClient) {
    client = &editorClient;
    return true;
}

/// Like the real window it has a last word, so the sanitizer sees it if the effect went first.
void FakeEditor::Close() {
    // Clearing the client makes a second Close silent and lets Rig::View open the editor again.
    if (client != nullptr) {
        client->SetMouseButtons(0);
        client = nullptr;
    }
}

bool RecordingDrawContext::SetFontByName(std::string_view name, int size, int style) {
    // A refused font still leaves its mark, whereas a refused image leaves none.
    Add("font" + Quoted(name) + Printed(" %d %d", size, style));
    return !refuses;
}

double RecordingDrawContext::GetStringWidth(std::string_view text) {
    return static_cast<double>(text.size()) * kCharacterWidth;
}

void RecordingDrawContext::DrawTextInRect(std::string_view text, Box box, Align align) {
    Add("text" + Spelled(box) + Quoted(text) + Spelled(fontColour) +
        (align == Align::centre ? " centred" : ""));
}

void RecordingDrawContext::MoveTo(double x, double y) {
    // A move makes no mark. Its position is kept as text until LineTo writes the line.
    lineStart = Spelled(x, y);
}

void RecordingDrawContext::LineTo(double x, double y) {
    Add("line" + lineStart + Spelled(x, y) + Spelled(frameColour));
}

void RecordingDrawContext::DrawRect(Box box) {
    Add("fill" + Spelled(box) + Spelled(fillColour));
}

bool RecordingDrawContext::DrawImage(const ImageHolder& image, Box box, double sourceX,
                                     double sourceY) {
    if (!image || refuses) {
        return false;
    }
    Add("image" + Spelled(box) + " from" + Spelled(sourceX, sourceY));
    return true;
}

void RecordingDrawContext::Add(const std::string& mark) {
    // Stored before the hook runs, so a hook that throws leaves the mark in the list.
    marks.push_back(mark);
    if (onMark) {
        onMark(mark);
    }
}

Texts Containing(const Texts& marks, const std::string& part) {
    Texts found;
    std::ranges::copy_if(marks, std::back_inserter(found), [&](const std::string& mark) {
        return mark.find(part) != std::string::npos;
    });
    return found;
}

// The lambda empties `newEffect` and `newPlatform`. This works because `host` is the last member:
// the references to the effect and the fakes are bound by then, and they point at the objects,
// which do not move with their owners.
Rig::Rig()
    : host([this](abi::HostCallback callback) {
          return PluginAdapter::CreateAdapter(callback, std::move(newEffect),
                                              std::move(newPlatform));
      }) {}

void Rig::Solo(Lane lane) {
    for (Lane each = 0; each < kLaneCount; ++each) {
        host.SetParameter(Parameter::firstLane + each, each == lane ? 1 : 0);
    }
}

EditorClient& Rig::View() {
    if (editor.client == nullptr) {
        // An open without a parent is turned down, so `this` serves as some non-null pointer; the
        // fake editor ignores it.
        host.Dispatch(abi::Request::effEditOpen, 0, 0, this);
    }
    return *editor.client;
}

Texts Rig::Paint() {
    RecordingDrawContext context;
    View().DrawEffect(context);
    return context.marks;
}

Texts Rig::Press(int x, int y, int bits) {
    // The position goes first, so that the button is never down at the previous place.
    View().SetMousePosition(x, y);
    View().SetMouseButtons(bits);
    return Paint();
}

void Rig::Click(int x, int y, int bits) {
    // The paint inside each Press matters: without one between them, the release would overwrite
    // the press before the effect had drawn with it.
    Press(x, y, bits);
    Press(x, y, 0);
}

}  // namespace tessimorand
