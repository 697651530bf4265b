// How a long computation tells of its progress and learns of a Cancel.
#pragma once

#include <QString>

#include <functional>

namespace volley {

/// Called once a step with the percent done. False asks the computation to stop.
using Progress = std::function<bool(int percent, const QString& text)>;

inline bool NoProgress(int /*percent*/, const QString& /*text*/)
{
    return true;
}

constexpr int Percent(qint64 done, qint64 all)
{
    return all > 0 ? static_cast<int>((done * 100 + all / 2) / all) : 100;
}

} // namespace volley
