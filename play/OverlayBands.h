#ifndef QUENDRALVOSS_PLAY_OVERLAYBANDS_H
#define QUENDRALVOSS_PLAY_OVERLAYBANDS_H

#include <vector>

// Horizontal bands of the 2D overlay (full width, from bottom to top in
// overlay units) that something covers, and the bands left free between
// them, for drawing layers apart where something lies between them and
// joined elsewhere. Meant to be kept and reset every frame: its storage
// stays, so a frame allocates nothing.
class OverlayBands {
public:
    struct Band {
        float bottom;
        float top;
    };

    // Nothing covered over 0..height.
    explicit OverlayBands(float height = 0.0f);

    // Nothing covered over 0..height again, the storage kept.
    void reset(float height);
    // Marks bottom..top covered (clipped to 0..height); an empty band adds
    // nothing.
    void cover(float bottom, float top);
    // The covered bands, sorted and merged where they touch or overlap.
    const std::vector<Band>& covered() const { return bands; }
    // The bands of 0..height that no covered band touches, bottom first.
    const std::vector<Band>& uncovered() const { return freeBands; }

private:
    // The free bands between the covered ones.
    void findFreeBands();

    float height;
    std::vector<Band> bands;
    std::vector<Band> freeBands;
};

#endif
