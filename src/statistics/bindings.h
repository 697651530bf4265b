// Controls that edit a value in place, and show it again when it has changed behind their back.
#pragma once

#include "controls/combo_box.h"

#include <QCheckBox>

#include <functional>
#include <vector>

namespace volley {

/// Every value must outlive its control, and the controls must last as long as Refresh is called.
class Bindings {
public:
    QCheckBox* Check(const QString& name, const QString& caption, bool& value);
    ComboBox* Choice(const QString& name, const QStringList& entries, int& index);
    TextBox* Text(const QString& name, QString& text);

    void OnRefresh(std::function<void()> show) { shows_.push_back(std::move(show)); }
    void Refresh() const;

private:
    std::vector<std::function<void()>> shows_;
};

} // namespace volley
