#pragma once
// Writes sounds as RIFF WAVE files in the one format the game reads: 16-bit signed
// little-endian PCM, one channel, 44,100 samples a second. The header is the plain
// 44-byte form: "RIFF", the size of what follows, "WAVE", a 16-byte "fmt " chunk and the
// "data" chunk. Single-threaded.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace wayfarrow::synth {

// The whole file's bytes for `samples`.
std::vector<std::uint8_t> wav_bytes(std::span<const std::int16_t> samples);

// Writes the file through a temporary name beside it, renamed into place, so a run that
// fails half way leaves no partial file. Creates the folder. Throws std::runtime_error
// (or std::filesystem::filesystem_error, for the folder) when the file cannot be written.
void write_wav(const std::filesystem::path& file, std::span<const std::int16_t> samples);

}  // namespace wayfarrow::synth
