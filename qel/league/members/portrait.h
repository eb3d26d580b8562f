// The portrait that stands for a player in a row.
#pragma once

#include "qel/framework/page/view.h"

namespace qel::league {

/// A disciple that the table lacks leaves the portrait as laid out, whoever the row's view showed before.
inline void drawPortrait(const Host& host, const View& row, int discipleId) {
  const DiscipleItem* disciple = host.tables.disciples.getDiscipleItemByID(discipleId);
  if (!disciple) return row.resetToLayout({"mHead", "mFace"});
  row.setImage("mHead", disciple->iconPic);
  row.container().setFrameColorByQuality("mFace", disciple->quality);
}

}  // namespace qel::league
