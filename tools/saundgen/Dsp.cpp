/*
 * Stores a mono float buffer as a 16-bit PCM WAV file. write_wav emits the 44-byte header through
 * put_u16 and put_u32, which split values low byte first so the layout does not depend on the
 * host's byte order, then converts the samples and writes them as one block.
 */
#include "Dsp.hpp"

#include <cstdio>
#include <memory>

namespace saund {

namespace {

void put_u32(std::FILE* f, std::uint32_t v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  std::fwrite(b, 1, 4, f);
}

void put_u16(std::FILE* f, std::uint16_t v) {
  const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  std::fwrite(b, 1, 2, f);
}

}  // namespace

bool write_wav(const std::string& path, const Buffer& b) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f) return false;
  const auto data_bytes = static_cast<std::uint32_t>(b.size() * 2);
  std::fwrite("RIFF", 1, 4, f.get());
  // The RIFF size leaves out the first 8 bytes of the file: 44 header bytes minus 8 gives 36.
  put_u32(f.get(), 36 + data_bytes);
  std::fwrite("WAVEfmt ", 1, 8, f.get());
  put_u32(f.get(), 16);
  put_u16(f.get(), 1);  // PCM
  put_u16(f.get(), 1);  // mono
  put_u32(f.get(), kRate);
  put_u32(f.get(), kRate * 2);
  put_u16(f.get(), 2);
  put_u16(f.get(), 16);
  std::fwrite("data", 1, 4, f.get());
  put_u32(f.get(), data_bytes);
  std::vector<unsigned char> pcm(b.size() * 2);
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Clamping first keeps out-of-range samples within -32767..32767 after scaling, so the 16-bit
    // cast cannot wrap.
    const float x = std::clamp(b[i], -1.0f, 1.0f);
    const auto s = static_cast<std::int16_t>(std::lround(x * 32767.0f));
    const auto u = static_cast<std::uint16_t>(s);
    pcm[2 * i] = static_cast<unsigned char>(u & 0xFF);
    pcm[2 * i + 1] = static_cast<unsigned char>(u >> 8);
  }
  std::fwrite(pcm.data(), 1, pcm.size(), f.get());
  return std::ferror(f.get()) == 0;
}

}  // namespace saund
