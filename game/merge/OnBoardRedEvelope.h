#pragma once

namespace game {

class MergeGame;
class MergeItemUI;

// The board red envelope: every 90 s of board time, from discovered level 5 on, while a rain red packet
// can be claimed, one envelope drops onto a free slot; a tap opens the rain red-packet dialog. Owned by
// the board and made when it starts.
class OnBoardRedEvelope {
public:
    explicit OnBoardRedEvelope(MergeGame& board) : board_(board) {}

    float red_timer = 0;
    bool redOnBoard = false;  // an envelope waits to be tapped; the timer stands still meanwhile

    // The board's per-frame step.
    void Update(float dt);
    // Places an envelope when none is on the board and a slot is free; saved at once.
    bool DoSpawn();
    // The player tapped the envelope in slot `slot_index`.
    void OpenRed(int item_index, int slot_index, MergeItemUI* mergeItem);

private:
    MergeGame& board_;
};

}  // namespace game
