#pragma once
// An HTTPS server on 127.0.0.1 with a self-signed certificate made on the spot (for the
// address 127.0.0.1, valid for an hour). No client that verifies certificates trusts it,
// so a request that reaches its handler shows that verification was off.

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/listening_thread.hpp"

namespace wayfarrow::testing {

class TlsLoopbackServer {
 public:
  TlsLoopbackServer() : key_(EVP_EC_gen("P-256")), certificate_(X509_new()) {
    if (!key_ || !certificate_) throw std::runtime_error("could not make a test key");
    make_self_signed();
    server_ = std::make_unique<httplib::SSLServer>(certificate_.get(), key_.get());
    if (!server_->is_valid()) throw std::runtime_error("could not start a TLS test server");
    server_->Post(".*", [this](const httplib::Request&, httplib::Response& response) {
      requests_.fetch_add(1);
      response.set_content(R"({"candidates": []})", "application/json");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a loopback port");
    thread_ = start_listening(*server_);
  }
  ~TlsLoopbackServer() {
    server_->stop();
    thread_.join();
  }
  TlsLoopbackServer(const TlsLoopbackServer&) = delete;
  TlsLoopbackServer& operator=(const TlsLoopbackServer&) = delete;

  std::string base_url() const { return "https://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }
  // How many requests reached the handler.
  int requests() const { return requests_.load(); }

 private:
  struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  };
  struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
  };
  struct ExtensionFree {
    void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
  };

  void make_self_signed() {
    X509* certificate = certificate_.get();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key_.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    // The address matches, so the only fault a client can find is that nobody vouches for it.
    char alt_name[] = "IP:127.0.0.1";
    const std::unique_ptr<X509_EXTENSION, ExtensionFree> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alt_name));
    if (!extension || X509_add_ext(certificate, extension.get(), -1) != 1 ||
        X509_sign(certificate, key_.get(), EVP_sha256()) == 0) {
      throw std::runtime_error("could not sign a test certificate");
    }
  }

  std::unique_ptr<EVP_PKEY, KeyFree> key_;
  std::unique_ptr<X509, CertificateFree> certificate_;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<int> requests_{0};
};

}  // namespace wayfarrow::testing
