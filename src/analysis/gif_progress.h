#pragma once
// What the small progress window of a GIF export shows: two lines of text and a turning
// animation.
#include <cstddef>
#include <string>

namespace vexto {

// Each line is held in 40 characters including the terminating zero.
constexpr std::size_t kProgressTextCapacity = 40;

// "Exporting " + file name + "...". A name that does not fit keeps its end (the base name,
// where batch files differ) behind "...": "Exporting ...ttle_JOGO1000.gif...". Folders are
// dropped first. Never longer than 39 bytes; UTF-8 is cut between characters.
std::string progressFileLine(const std::string& path);
// "350x200x256".
std::string progressSizeLine(long long width, long long height);

// The animation frame: -1 while idle, 0..6 while an export runs.
class ProgressAnimation {
public:
    int frame() const { return frame_; }
    void advance() { frame_ = (frame_ + 1) % 7; }
    void stop() { frame_ = -1; }
    // Bitmap of the frame: 490 idle, 491..497 running.
    int bitmapId() const { return 491 + frame_; }

private:
    int frame_ = -1;
};

}  // namespace vexto
