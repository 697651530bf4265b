// Makes one file operation go wrong, by standing between Qt and the C library.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace volley {

/// While it lives, it lists the operations on the files in one folder, which must be the current one, and keeps what
/// of them a power cut would leave.
class FaultyDisk {
public:
    enum class Fault {
        /// The operation fails. A write has stored half of its bytes by then, and a flush loses the file's contents.
        /// The first read to go wrong hands over half of what it finds, and the next read of the file fails.
        Failure,
        /// The process is killed, in the middle of a write or else just before the operation.
        Kill,
        /// The power is cut just before the operation: every file has what it held when it was last flushed, and
        /// every folder the names that it held when it was last synced. The process is killed.
        PowerCut,
    };

    struct Operation {
        std::string call;
        std::string path;

        bool OnlyLooks() const
        {
            return call == "open" || call == "opendir" || call == "read" || call == "stat" || call == "access";
        }
    };

    /// `victim` is the place of an operation among all, from 0, and as many as `run` go wrong from there on. Without
    /// one, nothing goes wrong.
    explicit FaultyDisk(const QString& folder, std::optional<std::size_t> victim = {}, Fault fault = Fault::Failure,
                        std::size_t run = 1);
    ~FaultyDisk();
    Q_DISABLE_COPY_MOVE(FaultyDisk)

    /// Those that there have been so far.
    std::vector<Operation> Operations() const;

    /// Cuts the power at once, as the fault PowerCut does.
    [[noreturn]] void CutPowerNow() const;
};

} // namespace volley
