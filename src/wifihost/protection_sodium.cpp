// Protection by authenticated encryption, under a random key that only the user can read.
// A sealed secret is its nonce followed by libsodium's secret box.
#include "wifihost/folder_sync.h"
#include "wifihost/protection.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <filesystem>
#include <sodium.h>
#include <unistd.h>

namespace quillon {
namespace {

constexpr qint64 KeySize = crypto_secretbox_KEYBYTES;
constexpr size_t NonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

unsigned char* Raw(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Raw(const std::string& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

QString KeyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quillon/host.key";
}

struct Key {
    std::optional<std::string> bytes;
    /// Why a key that is there could not be read.
    std::optional<std::string> failure;
};

/// A key that is missing or short is none, and so one that has been altered cannot open anything.
Key ReadKey()
{
    QFile file(KeyPath());
    std::string key(KeySize, '\0');
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        // A read that fails halfway hands over what it got first, without a word: only the next one tells.
        qint64 got = 0;
        qint64 read = 0;
        while (got < KeySize && (read = file.read(key.data() + got, KeySize - got)) > 0)
            got += read;
        if (read >= 0)
            return got == KeySize ? Key{.bytes = key} : Key{};
    } else {
        std::error_code error;
        if (std::filesystem::status(QFile::encodeName(file.fileName()).toStdString(), error).type() ==
            std::filesystem::file_type::not_found)
            return {};
    }
    return {.failure = (QFileInfo(file).fileName() + ": " + file.errorString()).toStdString()};
}

/// Makes the key unless a whole one exists.
void ProvideKey()
{
    const QFileInfo place(KeyPath());
    if (place.size() >= KeySize)
        return;
    if (place.isFile())
        QFile::remove(place.filePath());
    MakeFolders(place.path());

    std::string key(KeySize, '\0');
    crypto_secretbox_keygen(Raw(key));

    // A temporary file has mode 0600 from the start, and its renaming never replaces a key made in the meantime.
    QTemporaryFile file(place.filePath());
    if (file.open() && file.write(key.data(), KeySize) == KeySize && file.flush() && fsync(file.handle()) == 0) {
        file.setAutoRemove(!file.rename(place.filePath()));
        SyncFolder(place.path());
    }
}

} // namespace

std::optional<std::string> Protect(const std::string& secret)
{
    if (sodium_init() < 0)
        return std::nullopt;
    ProvideKey();
    const std::optional<std::string> key = ReadKey().bytes;
    if (!key)
        return std::nullopt;

    std::string sealed(Overhead + secret.size(), '\0');
    randombytes_buf(sealed.data(), NonceSize);
    crypto_secretbox_easy(Raw(sealed) + NonceSize, Raw(secret), secret.size(), Raw(sealed), Raw(*key));
    return sealed;
}

Unprotected Unprotect(const std::string& sealed)
{
    const Key key = ReadKey();
    if (sodium_init() < 0 || !key.bytes || sealed.size() < Overhead)
        return {.failure = key.failure};

    std::string secret(sealed.size() - Overhead, '\0');
    const unsigned char* nonce = Raw(sealed);
    if (crypto_secretbox_open_easy(Raw(secret), nonce + NonceSize, sealed.size() - NonceSize, nonce, Raw(*key.bytes)) !=
        0)
        return {};
    return {.secret = secret};
}

} // namespace quillon
