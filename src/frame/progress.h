// The progress window, and the long jobs that show it.
#pragma once

#include "controls/messages.h"
#include "core/progress.h"

#include <QElapsedTimer>
#include <QFrame>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace volley {

class Label;

/// It lies over the main window and so takes neither focus nor activation from anything. Jobs show and hide it.
class ProgressWindow : public QFrame {
    Q_OBJECT

public:
    explicit ProgressWindow(QWidget* mainWindow);

    /// The status line that lies out of sight.
    void SetStatusLine(const QString& text);

    /// Shown by the printing while it runs.
    QCheckBox& PageBreak() const { return *pageBreak_; }

signals:
    /// For every step of a job, whether or not it is painted.
    void Stepped(int percent, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Job;

    void Begin();
    void End();
    void ShowProgress(int percent, bool showCancel, const QString& text);

    Label* status_;
    QProgressBar* bar_;
    Label* percent_;
    QPushButton* cancel_;
    QCheckBox* pageBreak_;
    Label* statusLine_;
    QElapsedTimer sincePainted_;
    int jobs_ = 0;
    bool cancelled_ = false;
};

constexpr QLatin1StringView CancelQuestion("Ok to Cancel");

/// One long operation. While it lives the pointer is an hourglass, and only Cancel and the job's own dialogs take
/// input. However it ends, the progress window goes. Jobs may nest.
class Job {
public:
    enum class Cancel { None, Allowed };

    /// With a `question`, a Cancel counts only when the user then answers it with Yes.
    Job(ProgressWindow& window, Cancel cancel, QString question = {});
    ~Job();
    Q_DISABLE_COPY_MOVE(Job)

    /// Shows how far the job is, at most about 30 times a second. False when the user has cancelled it.
    bool Step(int percent, const QString& text);

    /// Step, for a computation in core.
    Progress Steps()
    {
        return [this](int percent, const QString& text) { return Step(percent, text); };
    }

private:
    ProgressWindow& window_;
    Cancel cancel_;
    QString question_;
    Hourglass hourglass_;
};

} // namespace volley
