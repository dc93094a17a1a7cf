#pragma once
// Little-endian field-by-field encoding for the binary files. Nothing here copies a struct
// image: every integer is written byte by byte and every text goes into a fixed field.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace vexto {

class ByteWriter {
public:
    void reserve(std::size_t n) { buf_.reserve(n); }
    void u8(std::uint8_t v) { buf_.push_back(static_cast<char>(v)); }
    void u32(std::uint32_t v) {
        const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
        buf_.append(b, 4);
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    // A NUL-terminated text in a field of `size` bytes: cut to size - 1, zero-padded after it.
    void text(std::string_view t, std::size_t size) {
        if (size == 0) return;
        t = t.substr(0, std::min({t.find('\0'), t.size(), size - 1}));
        buf_.append(t.data(), t.size());
        buf_.append(size - t.size(), '\0');
    }
    void bytes(const void* p, std::size_t n) { buf_.append(static_cast<const char*>(p), n); }
    // Room for n more bytes, zeroed, for a block of records the caller encodes in place.
    unsigned char* extend(std::size_t n) {
        buf_.resize(buf_.size() + n);
        return reinterpret_cast<unsigned char*>(buf_.data() + buf_.size() - n);
    }
    std::size_t size() const { return buf_.size(); }
    std::string_view view() const { return buf_; }
    void clear() { buf_.clear(); }
    std::string take() { return std::move(buf_); }

private:
    std::string buf_;
};

// Little-endian decoding from raw bytes whose presence the caller has checked.
inline std::uint32_t loadU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline void storeU32(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

// Reads fields in order from a byte string. Every read checks that its bytes are present;
// a read past the end returns false and leaves the position where it was.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : data_(bytes) {}

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }

    bool u8(std::uint8_t& v) {
        if (remaining() < 1) return false;
        v = static_cast<std::uint8_t>(data_[pos_++]);
        return true;
    }
    bool u32(std::uint32_t& v) {
        if (remaining() < 4) return false;
        v = loadU32(reinterpret_cast<const unsigned char*>(data_.data() + pos_));
        pos_ += 4;
        return true;
    }
    bool i32(std::int32_t& v) {
        std::uint32_t u = 0;
        if (!u32(u)) return false;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    // A text field of `size` bytes: the bytes up to the first NUL, at most maxLength of them.
    bool text(std::size_t size, std::string& out, std::size_t maxLength) {
        if (remaining() < size) return false;
        std::string_view field = data_.substr(pos_, size);
        out.assign(field.substr(0, std::min({field.find('\0'), field.size(), maxLength})));
        pos_ += size;
        return true;
    }
    // The next n bytes as raw memory, for a block whose records are decoded by the caller.
    bool block(std::size_t n, const unsigned char*& p) {
        if (remaining() < n) return false;
        p = reinterpret_cast<const unsigned char*>(data_.data() + pos_);
        pos_ += n;
        return true;
    }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

}  // namespace vexto
