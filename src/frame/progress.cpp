/*
 * Shows the progress of long jobs and holds back the user's input while they run. A Job calls
 * Begin when it is made and End when it is destroyed; the count in jobs_ lets only the outermost
 * one install and remove the application-wide event filter. Each Step paints through ShowProgress,
 * which may process events, so that a click on Cancel can arrive and set cancelled_. Step then
 * takes that flag back and turns it into its answer.
 */
#include "frame/progress.h"

#include "controls/basics.h"
#include "controls/look.h"
#include "controls/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QProgressBar>

namespace volley {
namespace {

constexpr qint64 RepaintMilliseconds = 33;

/// Releases pass, so that nothing that was pressed before the job is left down.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::Close: return true;
    default: return false;
    }
}

} // namespace

ProgressWindow::ProgressWindow(QWidget* mainWindow)
    : QFrame(mainWindow), status_(new Label("lblStatus", "Status")), bar_(Make<QProgressBar>("pctBar")),
      percent_(new Label("lblPercent", "0%")), cancel_(Make<QPushButton>("cmdCancelit", "&Cancel")),
      pageBreak_(Make<QCheckBox>("PageBreak", "Page Break")), statusLine_(new Label("lblStatusLine", {}, this))
{
    setObjectName("frmStatus");
    setWindowTitle("Status");
    setStyleSheet(QString("#frmStatus { background: %1; border: 3px solid %2; }")
                      .arg(colours::Face.name(), colours::Accent.name()));
    setFixedSize(PixelSize(4290, 1845).grownBy({20, 4, 20, 4}));
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    percent_->setAlignment(Qt::AlignCenter);
    bar_->setTextVisible(false);
    cancel_->setFocusPolicy(Qt::NoFocus);
    pageBreak_->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QGridLayout(this);
    layout->addWidget(status_, 0, 0, 1, 3);
    layout->addWidget(bar_, 1, 0, 1, 3);
    layout->addWidget(pageBreak_, 2, 0);
    layout->addWidget(percent_, 2, 1);
    layout->addWidget(cancel_, 2, 2);
    for (int column = 0; column < 3; ++column)
        layout->setColumnStretch(column, 1);

    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Only a request: the job runs on until its next Step reads the flag. Until then
        // ShowProgress leaves the window hidden.
        cancelled_ = true;
        hide();
    });
    statusLine_->hide();
    pageBreak_->hide();
    hide();
}

void ProgressWindow::SetStatusLine(const QString& text)
{
    statusLine_->setText(text);
}

bool ProgressWindow::eventFilter(QObject* watched, QEvent* event)
{
    // An event for a native window comes here again for the widget that it is meant for.
    if (!IsInput(event->type()) || watched->isWindowType() || QApplication::activeModalWidget())
        return false;
    // Null for an object that is no widget; isAncestorOf then gives false and the input is held
    // back.
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Cancel and the other controls in here keep their input. Of the Close events only the main
    // window's is refused.
    if (isAncestorOf(widget) || (event->type() == QEvent::Close && widget != window()))
        return false;

    // Cancel never has the focus, so Escape is turned into a click here.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        cancel_->isVisible())
        cancel_->click();
    // Accepted input is not offered to the parent widget as well, while an ignored Close leaves
    // the window open.
    event->setAccepted(event->type() != QEvent::Close);
    return true;
}

void ProgressWindow::Begin()
{
    // A nested job must not clear a pending cancel or restart the clock.
    if (jobs_++ > 0)
        return;
    cancelled_ = false;
    sincePainted_.start();
    qApp->installEventFilter(this);
}

void ProgressWindow::End()
{
    if (--jobs_ > 0)
        return;
    qApp->removeEventFilter(this);
    hide();
    bar_->setValue(0);
    percent_->setText("0%");
}

void ProgressWindow::ShowProgress(int percent, bool showCancel, const QString& text)
{
    // Not even the first step is painted at once: most jobs are over sooner than the windows could be drawn for them.
    const bool due = !cancelled_ && sincePainted_.hasExpired(RepaintMilliseconds);
    // Apart from the timed repaints, the window is brought up to date when it is hidden or when
    // its Cancel button does not match showCancel, as when a nested job has other rules.
    if (due || (!cancelled_ && (isHidden() || cancel_->isHidden() == showCancel))) {
        status_->setText(text);
        bar_->setValue(percent);
        percent_->setText(QString::number(percent) + u'%');
        cancel_->setVisible(showCancel);
        move(parentWidget()->rect().center() - rect().center() + QPoint(0, Pixels(300)));
        raise();
        show();
    }
    if (due) {
        // Only a job that can be cancelled lets events through; the others paint this window
        // alone, so no other code runs in the middle of them.
        if (showCancel)
            QCoreApplication::processEvents();
        else
            repaint();
        // Started after the painting, so that the time it took does not count towards the next
        // interval.
        sincePainted_.start();
    }
    emit Stepped(percent, text);
}

Job::Job(ProgressWindow& window, Cancel cancel, QString question)
    : window_(window), cancel_(cancel), question_(std::move(question))
{
    window_.Begin();
}

Job::~Job()
{
    window_.End();
}

bool Job::Step(int percent, const QString& text)
{
    window_.ShowProgress(percent, cancel_ == Cancel::Allowed, text);
    // Reading the flag clears it, so one click is answered once. A job without Cancel does not
    // touch it.
    if (cancel_ == Cancel::None || !std::exchange(window_.cancelled_, false))
        return true;
    // Without a question the click stops the job at once. After a No the job goes on, and its next
    // Step shows the window again.
    return !question_.isEmpty() && !AskYesNo(window_.parentWidget(), question_);
}

} // namespace volley
