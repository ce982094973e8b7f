// A screenshot read back from its PNG file, for tests that check what was drawn pixel by pixel.
#pragma once
#include <string>
#include <vector>

struct Rgb {
    int r, g, b;
};

class PngPicture {
public:
    // False when the file is missing or not an image.
    bool Load(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Top left origin, as the file stores its rows (and the GUI counts).
    Rgb At(int x, int y) const;
    // Bottom left origin, as screen points count.
    Rgb AtScreen(int x, int y) const { return At(x, height_ - 1 - y); }

private:
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> pixels_;  // RGB rows, top row first
};
