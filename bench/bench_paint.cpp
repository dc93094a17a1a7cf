// Canvas primitives against QPainter filling 9 x 9 rectangles (the baseline, same run).
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "paint/bitmaps.h"
#include "paint/canvas.h"
#include "paint/field_painter.h"

namespace {

constexpr int kMarks = 100'000;

int posX(int i) { return static_cast<int>(static_cast<unsigned>(i) * 7919u % 590u) + 5; }
int posY(int i) { return static_cast<int>(static_cast<unsigned>(i) * 104729u % 370u) + 5; }

QImage field() {
    QImage img(603, 383, QImage::Format_RGB32);
    img.fill(0xFF148214u);
    return img;
}

void BM_QPainterRect9(benchmark::State& state) {
    QImage img = field();
    for (auto _ : state) {
        QPainter p(&img);
        for (int i = 0; i < kMarks; ++i) p.fillRect(posX(i) - 4, posY(i) - 4, 9, 9, QColor(255, 255, 0));
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_QPainterRect9)->Unit(benchmark::kMillisecond);

// What the marks of an analysis cost per shape: pens and brush set per mark, as the marks do.
void BM_CanvasMarks(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    QImage img = field();
    vexto::Canvas c(img);
    c.setFont(vexto::labelFont());
    c.setTransparentText(true);
    for (auto _ : state) {
        for (int i = 0; i < kMarks; ++i) {
            const int x = posX(i), y = posY(i);
            c.setPen({0x00FFFF, 1, false});
            c.setBrush({0x00FFFF, false});
            switch (shape) {
                case 0: c.rectangle(x - 4, y - 4, x + 4, y + 4); break;
                case 1: c.ellipse(x - 4, y - 4, x + 4, y + 4); break;
                case 2:
                    c.line(x - 3, y - 3, x + 4, y + 4);
                    c.line(x - 2, y - 3, x + 5, y + 4);
                    c.line(x + 3, y - 3, x - 4, y + 4);
                    c.line(x + 4, y - 3, x - 3, y + 4);
                    break;
                case 3:
                    c.andBitmap(x - 16, y - 16, vexto::kSpriteStar);
                    c.orBitmap(x - 16, y - 16, vexto::kSpriteStar + 1);
                    break;
                default:
                    c.setTextColour(0);
                    c.text(x - 4, y - 4, "10");
                    c.text(x - 6, y - 6, "10");
                    c.setTextColour(0x00FFFF);
                    c.text(x - 5, y - 5, "10");
                    break;
            }
        }
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetLabel(shape == 0 ? "rectangle" : shape == 1 ? "ellipse" : shape == 2 ? "cross" : shape == 3 ? "sprite pair" : "number, 3 texts");
}
BENCHMARK(BM_CanvasMarks)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_SoccerField605(benchmark::State& state) {
    QImage img(603, 383, QImage::Format_RGB32);
    vexto::Canvas c(img);
    for (auto _ : state) {
        vexto::paintSoccerField(c, 0);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_SoccerField605)->Unit(benchmark::kMicrosecond);

}  // namespace
