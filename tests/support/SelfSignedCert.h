#pragma once

#include <filesystem>

// A certificate for 127.0.0.1, signed by its own key, for TLS servers on the loopback interface:
// written as PEM files into a folder, valid from now for a day. A client trusts it when it is
// the certificate file its TLS library reads (SSL_CERT_FILE for OpenSSL).
struct SelfSignedCert {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;

    // Empty paths when the certificate could not be made.
    static SelfSignedCert WriteInto(const std::filesystem::path& folder);
};
