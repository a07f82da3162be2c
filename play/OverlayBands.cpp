/*
 * Keeps the covered bands of the overlay sorted by bottom and merged, and after every change
 * rebuilds the free bands as the gaps between them across 0..height. Each cover clips, appends,
 * sorts, merges in place and refills freeBands, so uncovered() always matches covered(); with
 * nothing covered and height above 0 there is one free band, 0..height.
 */
#include "play/OverlayBands.h"

#include <algorithm>
#include <cstddef>

OverlayBands::OverlayBands(float height) : height(height) { findFreeBands(); }

void OverlayBands::reset(float newHeight) {
    height = newHeight;
    bands.clear();
    findFreeBands();
}

void OverlayBands::cover(float bottom, float top) {
    bottom = std::max(bottom, 0.0f);
    top = std::min(top, height);
    if (bottom >= top) {
        return;
    }
    bands.push_back(Band{bottom, top});
    std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.bottom < b.bottom; });
    size_t merged = 0;
    for (size_t k = 1; k < bands.size(); ++k) {
        // The <= merges touching bands too: (0,2) and (2,3) become (0,3), so no empty free band is
        // left between them.
        if (bands[k].bottom <= bands[merged].top) {
            bands[merged].top = std::max(bands[merged].top, bands[k].top);
        } else {
            bands[++merged] = bands[k];
        }
    }
    bands.resize(merged + 1);
    findFreeBands();
}

void OverlayBands::findFreeBands() {
    freeBands.clear();
    float from = 0.0f;
    for (const Band& band : bands) {
        if (from < band.bottom) {
            freeBands.push_back(Band{from, band.bottom});
        }
        from = band.top;
    }
    if (from < height) {
        freeBands.push_back(Band{from, height});
    }
}
