#include "display/PELun_rowsOutl.h"

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// dst[x] := max(dst[x], src[x]) for n bytes.
void fRowsMaxi(uchar* dst, const uchar* src, int n) {
    int x = 0;
#ifdef __SSE2__
    for (; x + 16 <= n; x += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_max_epu8(d, t));
    }
#endif
    for (; x < n; ++x)
        if (src[x] > dst[x]) dst[x] = src[x];
}

} // namespace

void rowsOutl::fKernMake(int outl) {
    if (oKern.outl == outl) return;
    oKern = outlKern();
    oKern.outl = outl;
    // A stroke of width w reaches w/2 beyond the glyph edge; its anti-aliased border
    // adds up to one pixel of partial cover.
    const double reach = outl / 2.0;
    int most = 0;
    while (most + 1 < reach + 1.0)
        ++most;
    oKern.reach = most;
    oKern.wide.fill(-1, 2 * most + 1);
    oKern.part.resize(2 * most + 1);
    for (int dy = -most; dy <= most; ++dy) {
        int wide = -1;
        QVector<QPair<int, int>> part;
        for (int dx = 0; dx <= most; ++dx) {
            const double weig = std::clamp(reach + 1.0 - std::hypot(dx, dy), 0.0, 1.0);
            if (weig >= 1.0) {
                wide = dx;
                continue;
            }
            const int level = static_cast<int>(std::lround(weig * 255.0));
            if (level <= 0) continue;
            int index = oKern.weig.indexOf(level);
            if (index < 0) {
                index = oKern.weig.size();
                oKern.weig.append(level);
            }
            part.append({dx, index});
            if (dx > 0) part.append({-dx, index});
        }
        oKern.wide[dy + most] = wide;
        oKern.part[dy + most] = part;
        oKern.wideMaxi = std::max(oKern.wideMaxi, wide);
    }
}

QRect rowsOutl::fDraw(QImage& imag, const QImage& layer, int outl, const QColor& colo) {
    fKernMake(outl);
    const int widt = layer.width();
    const int heig = layer.height();

    // Bounding box of the text (a premultiplied pixel without cover is 0).
    int x0 = widt, x1 = -1, y0 = heig, y1 = -1;
    for (int y = 0; y < heig; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        int first = 0;
        while (first < widt && line[first] == 0)
            ++first;
        if (first == widt) continue;
        int last = widt - 1;
        while (line[last] == 0)
            --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return QRect();

    const int most = oKern.reach;
    const int rx0 = std::max(0, x0 - most), rx1 = std::min(widt - 1, x1 + most);
    const int ry0 = std::max(0, y0 - most), ry1 = std::min(heig - 1, y1 + most);
    const int cols = rx1 - rx0 + 1;
    const int rows = ry1 - ry0 + 1;
    const int area = cols * rows;
    const int levels = oKern.wideMaxi;
    const int weigs = oKern.weig.size();

    // Planes: the cover, its row maxima of half-width 1..levels, and the cover scaled
    // by each rim weight.
    aPlan.resize(static_cast<qsizetype>(1 + std::max(levels, 0) + weigs) * area);
    uchar* sour = aPlan.data();
    for (int y = 0; y < rows; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(layer.constScanLine(ry0 + y)) + rx0;
        uchar* cover = sour + y * cols;
        for (int x = 0; x < cols; ++x)
            cover[x] = static_cast<uchar>(qAlpha(line[x]));
    }
    auto plane = [&](int k) { return aPlan.data() + static_cast<qsizetype>(k) * area; };
    for (int k = 1; k <= levels; ++k) {
        const uchar* prev = plane(k - 1);
        uchar* next = plane(k);
        for (int y = 0; y < rows; ++y) {
            const uchar* p = prev + y * cols;
            uchar* n = next + y * cols;
            std::copy(p, p + cols, n);
            if (cols > 1) {
                fRowsMaxi(n + 1, p, cols - 1);
                fRowsMaxi(n, p + 1, cols - 1);
            }
        }
    }
    for (int w = 0; w < weigs; ++w) {
        uchar scale[256];
        const int weig = oKern.weig.at(w);
        for (int v = 0; v < 256; ++v)
            scale[v] = static_cast<uchar>((v * weig + 127) / 255);
        uchar* dest = plane(1 + levels + w);
        for (int i = 0; i < area; ++i)
            dest[i] = scale[sour[i]];
    }

    const QRgb fill = qPremultiply(colo.rgba());
    const uint fa = qAlpha(fill), fr = qRed(fill), fg = qGreen(fill), fb = qBlue(fill);
    aRowx.resize(cols);
    uchar* grow = aRowx.data();
    for (int y = 0; y < rows; ++y) {
        std::fill(grow, grow + cols, uchar(0));
        for (int dy = -most; dy <= most; ++dy) {
            const int sy = y + dy;
            if (sy < 0 || sy >= rows) continue;
            const int wide = oKern.wide[dy + most];
            if (wide >= 0) fRowsMaxi(grow, plane(wide) + sy * cols, cols);
            for (const auto& part : oKern.part[dy + most]) {
                const int dx = part.first;
                const uchar* src = plane(1 + levels + part.second) + sy * cols;
                if (dx > 0)
                    fRowsMaxi(grow, src + dx, cols - dx);
                else
                    fRowsMaxi(grow - dx, src, cols + dx);
            }
        }
        // Source over: the outline colour at the grown cover.
        QRgb* dest = reinterpret_cast<QRgb*>(imag.scanLine(ry0 + y)) + rx0;
        for (int x = 0; x < cols; ++x) {
            const uint a = grow[x];
            if (a == 0) continue;
            if (a == 255 && fa == 255) {
                dest[x] = fill;
                continue;
            }
            const uint keep = 255 - (fa * a + 127) / 255;
            const QRgb d = dest[x];
            dest[x] = qRgba((fr * a + 127) / 255 + (qRed(d) * keep + 127) / 255,
                            (fg * a + 127) / 255 + (qGreen(d) * keep + 127) / 255,
                            (fb * a + 127) / 255 + (qBlue(d) * keep + 127) / 255,
                            (fa * a + 127) / 255 + (qAlpha(d) * keep + 127) / 255);
        }
    }
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}
