#pragma once
// The server address a client is given: what kind of address the typed text is, before any
// lookup or connection.

#include <QString>
#include <cstdint>

// Example server addresses, shown where a user learns what to type: a domain name, a
// single-label host name and an IPv4 address.
inline const QString priklad_domeny = QStringLiteral("hra.tavrela.cz");
inline const QString priklad_jmena_serveru = QStringLiteral("herna");
inline const QString priklad_ip_adresy = QStringLiteral("192.168.0.10");

// What spravna_adresa finds.
inline constexpr int neplatna_adresa = 0;
inline constexpr int ciselna_adresa = 1;   // a dotted IPv4 address
inline constexpr int jmeno_pocitace = 2;   // a host name to look up

// Classifies the text by its characters alone: only a-z, 0-9, "-" and "." are allowed, no dot
// at either end, at most one dot per two characters. Four numbers joined by three dots within
// 15 characters are a numeric address when each is 0..255, and invalid otherwise.
int spravna_adresa(const QString& s);

// The IPv4 address of a text that spravna_adresa found numeric, its parts read as the check
// read them (010 is ten, x1f is 31), in host byte order.
std::uint32_t hodnota_adresy(const QString& s);

// The server field as Start hands it on: blanks and control characters gone from both ends,
// the letters A-Z lowered and nothing else changed.
QString uprav_adresu(const QString& text);
