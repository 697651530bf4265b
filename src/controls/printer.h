// The printer. A job's pages are recorded and sent when it ends, so that one page can be held while another prints.
#pragma once

#include "core/reports/paper.h"

#include <QDateTime>
#include <QFont>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace volley {

/// `font` for a painter or for metrics that work in twips.
QFont TwipFont(QFont font);

/// While the chosen printer is a file, as it is when none is installed, each job starts with the print dialog, unless
/// that has just been confirmed. A failure throws FileError with ErrorNumber::Printer.
class Printer : public QObject {
    Q_OBJECT

public:
    /// Paints in twips. It runs when its job is sent, so it must own what it paints.
    using Drawing = std::function<void(QPainter&)>;

    /// Each is false when cancelled. The choices hold for later jobs; a held page keeps those it was begun with.
    [[nodiscard]] bool ShowPrintDialog(QWidget* parent);
    bool ShowSetupDialog(QWidget* parent);

    /// The paper of the open job, or else of the next one.
    Paper CurrentPaper();

    /// Each prints one page as a job of its own and leaves a held page alone. False when the user cancels.
    bool PrintImage(QWidget& widget);
    bool PrintPage(QWidget* parent, const std::function<Drawing(const Paper&)>& compose);

    /// Opens a job for Draw and NewPage, unless one is open. False when the user cancels.
    [[nodiscard]] bool BeginDoc(QWidget* parent);
    void Draw(Drawing drawing);
    void NewPage();
    /// Sends the open job, if there is one. A job that fails to go stays open, and a held page stays held, so that
    /// nothing printed is lost: the next EndDoc sends it whole.
    void EndDoc();
    /// Drops the open job unsent, unless its page is held.
    void KillDoc();

    /// Keeps the open job's last page for the next report.
    void Hold(HeldPage page);
    const std::optional<HeldPage>& Held() const { return held_; }
    bool IsHolding() const { return held_.has_value(); }

signals:
    void HoldingChanged(bool holding);

private:
    using Page = std::vector<Drawing>;

    struct Job {
        std::shared_ptr<QPrinter> device;
        /// The age of the file that the user agreed to replace.
        QDateTime replaces;
        std::vector<Page> pages{1};
    };

    QPrinter& Device();
    bool ShowDialog(QWidget* parent, bool setupOnly);
    std::optional<Job> StartJob(QWidget* parent);
    static void Send(const Job& job);

    std::shared_ptr<QPrinter> device_;
    /// The job that the dialog was last confirmed for, until it starts.
    std::optional<Job> confirmed_;
    std::optional<Job> open_;
    std::optional<HeldPage> held_;
};

} // namespace volley
