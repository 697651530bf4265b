// Printing the report in the Stat Viewer and any chart under the page setup, and fitting the report's columns.
#pragma once

#include "core/files/file_error.h"
#include "frame/shell.h"
#include "frame/workspace.h"

#include <QObject>

#include <optional>

namespace volley {

class Printing : public QObject, public PrintService {
public:
    Printing(Workspace& workspace, Shell& shell);

    void Load() override;
    void Unload() override;
    bool HasUnstored() const override { return unstored_.has_value(); }

    void ShowPageSetup() override;
    void PrintStatGrid(Rows rows) override;
    void CountPrintPages() override;
    void AutoAdjustGrid() override;
    void PrintChart(const ChartContent& chart, const ChartPrint& style) override;

private:
    Workspace& workspace_;
    Shell& shell_;
    /// The settings that the user has been told could not be stored.
    std::optional<PageSetup> unstored_;
    /// The file was there but could not be read. It is left as it is, and only a change is worth a word.
    std::optional<FileError> unread_;
};

} // namespace volley
