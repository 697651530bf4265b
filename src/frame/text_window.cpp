/*
 * Shows a text in a modal dialog with a read-only, scrolling box and an OK button, and returns
 * once the dialog is closed.
 */
#include "frame/text_window.h"

#include "controls/basics.h"
#include "controls/messages.h"
#include "controls/twips.h"
#include "core/text/fields.h"
#include "frame/placement.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace volley {

void ShowTextWindow(QWidget* parent, const QString& text, const QString& caption)
{
    constexpr QColor Grey(0xb7, 0xb3, 0xa6);

    QDialog window(parent->window());
    window.setObjectName("Message2");
    window.setWindowTitle(caption);
    window.resize(PixelSize(9060, 4845));

    auto* box = Make<QPlainTextEdit>("Box", ReplaceBreaks(text, "\n"));
    QFont font("Arial");
    font.setPointSizeF(11.25);
    box->setFont(font);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Grey);
    palette.setColor(QPalette::Base, Grey);
    palette.setColor(QPalette::Text, Qt::black);
    // Window colours the dialog and Base the text box, so one grey for both makes the box blend
    // in.
    window.setPalette(palette);

    auto* ok = new Button("OKButton", "OK");
    QObject::connect(ok, &Button::clicked, &window, &QDialog::accept);

    // The layout makes the box and the button children of the dialog, which deletes them when it
    // goes out of scope.
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    ok->setDefault(true);

    CentreOnOwner(window, 300);
    // Shows an arrow while the dialog waits, even if the caller has set an hourglass.
    const Hourglass pointer(Qt::ArrowCursor);
    window.exec();
}

} // namespace volley
