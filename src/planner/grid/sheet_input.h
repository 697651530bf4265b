// What keys and the mouse do on the sheets themselves, beside the cell editor.
#pragma once

#include "core/cell.h"

#include <QObject>

namespace volley {

class CellEditor;
class PlanSheets;

class SheetInput : public QObject {
public:
    SheetInput(PlanSheets& sheets, CellEditor& editor);

private:
    void Click(Cell cell);
    void KeyDown(int key);
    void MouseMove(QPoint place);
    void ClearHighlighted();

    PlanSheets& sheets_;
    CellEditor& editor_;
};

} // namespace volley
