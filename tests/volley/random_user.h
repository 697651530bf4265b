// A user who clicks, types and answers at random, but never leaves the current directory.
#pragma once

#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <random>

class QDialog;
class QInputDialog;
class QMessageBox;

namespace volley {

/// Whenever an event loop runs out of work, be it a dialog's, the user sends the next single mouse or key event.
///
/// The program takes paths from three places only: the file dialog, input boxes and the print dialog. These never get
/// random input, but one of a few answers that lie in the current directory.
class RandomUser : public QObject {
public:
    /// Each action is first written to the file `diary`, which so tells what led up to a crash.
    RandomUser(unsigned seed, const QString& diary);
    ~RandomUser() override;

    /// Works the program for `actions` actions and then exits from it, unless one of them has ended it before.
    void Begin(QWidget& mainWindow, int actions);

    int ActionCount() const { return count_; }
    bool OneIn(int chances) { return Below(chances) == 0; }

protected:
    /// Painting would take most of the time, so a window is painted only when the user looks at it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Below(qsizetype limit) { return static_cast<int>(random_() % limit); }

    template <typename Choices>
    auto AnyOf(const Choices& choices)
    {
        return *std::next(std::begin(choices), Below(std::ssize(choices)));
    }

    void Step();
    void Act();
    void Look(QWidget& window);
    void Note(const QString& action, const QObject* object = nullptr);
    QWidget& FrontWindow();

    void Work(QWidget& window);
    void Leave(QWidget& window);
    void AnswerMessage(QMessageBox& box);
    void AnswerInput(QInputDialog& box);
    void AnswerFileDialog(QDialog& dialog);
    void AnswerPrintDialog(QDialog& dialog);

    void Click(QWidget& window);
    void DoubleClick(QWidget& window);
    void Drag(QWidget& window);
    void PressKey(QWidget& window);
    void TypeText(QWidget& window);
    void ChooseCommand(QWidget& window);
    void GoBackToErrand(QWidget& window);
    void Arrange(QWidget& window);

    /// The middle or any other point of some control, in the window's coordinates.
    QPoint Aim(QWidget& window, const QString& action);
    void QueueMouse(QWidget& window, QEvent::Type type, QPoint place, Qt::MouseButton button, int delay = 1000);
    void QueueKey(QWidget& window, QKeyCombination key, const QString& text = {});

    std::mt19937 random_;
    QFile diary_;
    QPointer<QWidget> mainWindow_;
    /// The ribbon of the window that the user keeps going back to, and so gets deep into.
    QString errand_;
    std::deque<std::function<void()>> events_;
    bool stepPosted_ = false;
    bool looking_ = false;
    int count_ = 0;
    int leavesAt_ = 0;
};

} // namespace volley
