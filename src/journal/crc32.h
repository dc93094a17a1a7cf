#pragma once
// CRC-32 (the polynomial of zip and PNG), eight bytes a step.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexto {

// Continues a CRC over more bytes; start with 0.
std::uint32_t crc32(std::uint32_t crc, const void* data, std::size_t size);
inline std::uint32_t crc32(std::string_view bytes) { return crc32(0, bytes.data(), bytes.size()); }

}  // namespace vexto
