/*
 * Fills ToolsList from "Tools.txt" during construction, through a lambda that turns a row into a
 * ToolRecord.
 */
#include "qel/framework/config/table_manager.h"

#include "qel/framework/common/config_table.h"

namespace qel {

TableManagerForQel::TableManagerForQel(const Host& host) {
  readTableOnce(host, "Tools.txt", ToolsList, [](const TableRow& row) {
    // The initialisers must follow the order in which ToolRecord declares its fields. namePic has
    // no column and keeps its default "none". Column 13 fills two fields, so the numbering goes on
    // with 14 at isStone.
    return ToolRecord{.itemID = row.number(0),
                      .name = row.text(1),
                      .describe = row.text(2),
                      .price = row.number(3),
                      .priceType = row.number(4),
                      .operationType = row.number(5),
                      .jumpPage = row.text(6),
                      .buttonString = row.text(7),
                      .iconPic = row.text(8),
                      .bodyPic = row.text(9),
                      .originPrice = row.number(10),
                      .pageID = row.number(11),
                      .buyCountLimit = row.number(12),
                      .includeStr = row.text(13),
                      .includeOther = row.text(13),
                      .isStone = row.number(14),
                      .showInBag = row.number(15)};
  });
}

}  // namespace qel
