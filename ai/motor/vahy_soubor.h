#pragma once

// The learned evaluation's weights file, made only by the training tools (tools/trenink).
//
// Little-endian throughout:
//   "TVZR"                 magic
//   u16 version (1), u16 0
//   u16 stages, u16 empty squares per stage, u16 tables, u16 0
//   u32 entries, for each table (checked against the patterns this program reads)
//   u32 payload bytes, the payload, u32 CRC-32 of everything before it
// The payload holds, stage by stage and table by table, the weights of the canonical entries
// only (the others are equal to theirs by symmetry), as i16 in hundredths of a disc; a run of
// zeros (configurations never met in training) is the marker -32768 and a u16 count.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ai/motor/vzory.h"

namespace motor::vzory {

inline constexpr std::uint16_t VERZE_VAH = 1;

std::vector<std::uint8_t> zakoduj_vahy(const Vahy_vzoru& v);
// The weights, or nothing with the reason in `chyba` (Czech, for the user).
std::optional<Vahy_vzoru> dekoduj_vahy(const std::vector<std::uint8_t>& data, std::string& chyba);

bool uloz_vahy(const std::string& cesta, const Vahy_vzoru& v, std::string& chyba);
std::optional<Vahy_vzoru> nacti_vahy(const std::string& cesta, std::string& chyba);

std::uint32_t crc32(const std::uint8_t* data, std::size_t n);

} // namespace motor::vzory
