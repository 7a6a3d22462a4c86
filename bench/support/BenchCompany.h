#pragma once
// The large companies the benchmarks run on. Writing one takes minutes and
// about a gigabyte, so it is written once into the temporary folder and
// reused by every later run and every benchmark that asks for the same one.

#include <functional>
#include <string>

#include "qbgen/CompanyGenerator.h"

namespace vxe::bench {

// The invoices (or other records) of a measured company and how many lines
// each has: the company's records are `count` of them with `lines` lines.
inline constexpr int kRecords = 100000;
inline constexpr int kLinesPerRecord = 10;

// Where the company of the given kind is kept: tag tells the kinds apart
// ("" for invoices), count and lines its size.
std::string companyPath(const std::string& tag, int count = kRecords, int lines = kLinesPerRecord);

// The generator's options: the same lists, custom fields, units, sites and
// serial numbers for every kind; `records` sets the records themselves.
qbgen::GeneratorOptions companyOptions(const std::function<void(qbgen::GeneratorOptions&)>& records);

// Writes the company unless it is there already, in a child process so that
// the generator's memory never counts towards the measuring process's peak.
void ensureCompany(const std::string& path, const qbgen::GeneratorOptions& options);

// The invoice company (kRecords invoices of kLinesPerRecord lines), written
// if need be; its path.
std::string ensureInvoiceCompany();

}  // namespace vxe::bench
