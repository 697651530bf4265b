// Quillon's one window: the network's name and password, the buttons that start and stop it, and the instructions.
#pragma once

#include "wifihost/hosted_network.h"
#include "wifihost/installation.h"
#include "wifihost/placement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <optional>

namespace quillon {

/// Reads host.dat when it is made, and writes it when it is closed or the desktop session ends.
class HostWindow : public QWidget {
public:
    explicit HostWindow(const Installation& installation, HostedNetwork network = HostedNetwork());

private:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void AddBoxes();
    void AddSupportLink();
    void AddButtons();
    void AddInstructions();
    void FitInstructions();

    void StartHost();
    void StopHost();
    void OpenSupportPage() const;
    void Say(const QString& text);

    Credentials Typed() const;
    void LoadSettings(const Credentials& defaults);
    void SaveSettings() const;

    HostedNetwork network_;
    QString supportHost_;
    std::optional<Placement> placement_;
    /// Set when host.dat is there but could not be read: it is then kept as it is.
    bool keepsFile_ = false;

    QLineEdit* hostName_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLabel* supportLink_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPlainTextEdit* instructions_ = nullptr;
};

} // namespace quillon
