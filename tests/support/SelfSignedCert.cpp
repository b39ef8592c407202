// SelfSignedCert: a loopback certificate for TLS test servers, made with OpenSSL.

#include "support/SelfSignedCert.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace {

// Makes an RSA key and a matching X.509 certificate and writes both as PEM files. WriteInto
// creates the objects and opens the files, Sign fills in and signs the certificate, and the PEM
// writers run only if all of that succeeded. Smart pointers release the handles on every way out.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    const bool added = extension && X509_add_ext(cert, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension is freed here either way; freeing null does
    // nothing.
    X509_EXTENSION_free(extension);
    return added;
}

bool Sign(X509* cert, EVP_PKEY* key) {
    // The field counts from zero, so 2 means version 3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Starting a minute in the past tolerates a small clock difference.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 60 * 60);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // The signature covers the fields and extensions, so signing comes last; X509_sign returns the
    // signature's size, hence > 0.
    return AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE") &&
           AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1") &&
           X509_sign(cert, key, EVP_sha256()) > 0;
}

}  // namespace

SelfSignedCert SelfSignedCert::WriteInto(const std::filesystem::path& folder) {
    SelfSignedCert made{folder / "loopback-cert.pem", folder / "loopback-key.pem"};
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    // The folder must exist, and files of the same names are overwritten.
    const std::unique_ptr<std::FILE, FileCloser> certFile(
        std::fopen(made.certificate.c_str(), "w"));
    const std::unique_ptr<std::FILE, FileCloser> keyFile(std::fopen(made.privateKey.c_str(), "w"));
    const bool written =
        key && cert && certFile && keyFile && Sign(cert.get(), key.get()) &&
        PEM_write_X509(certFile.get(), cert.get()) == 1 &&
        PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    return written ? made : SelfSignedCert{};
}
