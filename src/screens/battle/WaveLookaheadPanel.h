// The battle screen's drawing of the calm's two signs: a strip with the coming wave's kinds, their
// counts and their flying and big marks, and the badge on the start sign that calls the wave now.
#pragma once

#include "battle/BattleOverlays.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

class WaveLookaheadPanel : public WaveLookaheadView {
public:
    static WaveLookaheadPanel* create();
    bool init() override;

    platform::Size previewSize(const std::vector<WavePreviewRow>& rows) const override;
    void showPreview(int wave, const std::vector<WavePreviewRow>& rows, platform::Vec2 centre) override;
    void hidePreview() override;
    platform::Size earlyCallSize() const override;
    void showEarlyCall(int coins, platform::Vec2 centre) override;
    void hideEarlyCall() override;
    platform::Rect earlyCallArea() const override;

    // For tests: what the strip and the badge say now (empty while hidden).
    const std::vector<WavePreviewRow>& getShownRows() const { return shownRows; }
    int getShownWave() const { return shownWave; }
    std::string getEarlyCallText() const;
    platform::Node* getStrip() const { return strip; }

private:
    platform::Node* strip = nullptr;
    platform::Node* badge = nullptr;
    platform::Label* badgeLabel = nullptr;
    std::vector<WavePreviewRow> shownRows;
    int shownWave = 0;
};
