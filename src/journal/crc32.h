#pragma once
// CRC-32C (the Castagnoli polynomial of iSCSI and ext4): with the processor's own CRC
// instruction where it has one, eight bytes a step from tables otherwise.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexto {

// Continues a CRC over more bytes; start with 0.
std::uint32_t crc32c(std::uint32_t crc, const void* data, std::size_t size);
inline std::uint32_t crc32c(std::string_view bytes) { return crc32c(0, bytes.data(), bytes.size()); }
// The table version alone, to check the instruction against.
std::uint32_t crc32cPortable(std::uint32_t crc, const void* data, std::size_t size);

}  // namespace vexto
