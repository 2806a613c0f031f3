#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A small animated GIF89a written by hand for tests: frames of palette indices (0..3, rows from
// the top) over a four-colour palette, each with its delay in hundredths of a second. The pixels
// are coded one per LZW clear, which every decoder reads and no table ever grows.
class TinyGif {
 public:
  using Rgb = std::array<uint8_t, 3>;

  TinyGif(int width, int height, std::array<Rgb, 4> palette)
      : width_(width), height_(height), palette_(palette) {}

  TinyGif& Frame(const std::vector<uint8_t>& indices, int delayCs) {
    frames_.push_back({indices, delayCs});
    return *this;
  }
  // A frame of one colour.
  TinyGif& Fill(uint8_t index, int delayCs) {
    return Frame(std::vector<uint8_t>(static_cast<std::size_t>(width_ * height_), index), delayCs);
  }

  std::string Bytes() const {
    std::string out = "GIF89a";
    U16(out, width_);
    U16(out, height_);
    out += static_cast<char>(0x91);  // a global table of 4 colours, 2 bits each
    out += '\0';
    out += '\0';
    for (const Rgb& c : palette_) out.append(reinterpret_cast<const char*>(c.data()), 3);
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // loop for ever
    for (const auto& [indices, delay] : frames_) {
      out += std::string("\x21\xF9\x04\x04", 4);  // graphic control: keep the frame
      U16(out, delay);
      out += std::string("\x00\x00", 2);
      out += '\x2C';
      U16(out, 0);
      U16(out, 0);
      U16(out, width_);
      U16(out, height_);
      out += '\0';
      out += '\x02';  // minimum code size: codes of 3 bits, clear 4, end 5
      std::vector<int> codes;
      for (uint8_t i : indices) {
        codes.push_back(4);
        codes.push_back(i);
      }
      codes.push_back(5);
      std::string data;
      uint32_t bits = 0;
      int count = 0;
      for (int code : codes) {
        bits |= static_cast<uint32_t>(code) << count;
        count += 3;
        while (count >= 8) {
          data += static_cast<char>(bits & 0xFF);
          bits >>= 8;
          count -= 8;
        }
      }
      if (count > 0) data += static_cast<char>(bits & 0xFF);
      for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        out += static_cast<char>(block.size());
        out += block;
      }
      out += '\0';
    }
    out += '\x3B';
    return out;
  }

 private:
  static void U16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  }

  struct FrameData {
    std::vector<uint8_t> indices;
    int delayCs;
  };
  int width_;
  int height_;
  std::array<Rgb, 4> palette_;
  std::vector<FrameData> frames_;
};

}  // namespace testsupport
