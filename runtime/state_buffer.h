#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace tessimorand {

/// A state chunk on its way to or from the host: a flat run of little-endian 32-bit floats.
class StateBuffer {
public:
    void StartWriting() {
        writing = true;
        written.clear();
    }

    /// Reads the bytes where they lie, for the length of the host's request. They may be unaligned,
    /// and may be the very ones that `Written` handed out.
    void StartReading(std::span<const std::byte> chunk) {
        writing = false;
        unread = chunk;
    }

    /// Lets one routine describe a layout for both directions. While writing it appends `current`
    /// and answers nothing; while reading it answers the next value, if a whole one is left.
    std::optional<double> Transfer(double current) {
        if (writing) {
            written.push_back(static_cast<float>(current));
            return std::nullopt;
        }
        float next = 0;
        if (unread.size() < sizeof next) {
            return std::nullopt;
        }
        std::memcpy(&next, unread.data(), sizeof next);
        unread = unread.subspan(sizeof next);
        return next;
    }

    /// Valid until the next `StartWriting`.
    std::span<std::byte> Written() { return std::as_writable_bytes(std::span(written)); }

private:
    static_assert(std::endian::native == std::endian::little && sizeof(float) == 4);

    bool writing = false;
    std::vector<float> written;
    std::span<const std::byte> unread;
};

}  // namespace tessimorand
