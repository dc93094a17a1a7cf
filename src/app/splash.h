#pragma once
// The "Overture" splash: its three buttons and its logo.
namespace vexto {

constexpr int kSplashWidth = 600;
constexpr int kSplashHeight = 220;

// The button under a point of the splash: 1 "Novo", 2 "Abrir", 3 close, 0 none. A release
// acts only on the button that saw the press.
int splashButtonAt(int x, int y);
// Bitmap of a button, normal or held (1 to 3).
int splashButtonBitmap(int button, bool held);
// The logo for the screen's bits per pixel: the palette one up to 8.
int splashLogoBitmap(int screenDepth);

}  // namespace vexto
