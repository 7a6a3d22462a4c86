#pragma once
// A record of a query result (an InvoiceRet, a CustomerRet, a line, ...) as
// a typed view over the parsed element. Values are read by their qbXML
// element names; a dotted path reaches into aggregates
// ("CustomerRef.FullName", "BillAddress.Addr1"). A value the response did
// not carry is Null (std::nullopt), which is not the same as an empty text.
//
// A record keeps its response page alive; copying a record is cheap.
// Child lookup is by name within one element, so take a line list once and
// index it rather than asking the record for it on every line.

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/DateTime.h"
#include "qb/Address.h"
#include "qb/CustomFieldSet.h"
#include "qb/EnumNames.h"
#include "qb/qbxml/QbValues.h"

namespace vxe::qb {

class ResponsePage;
struct QueryKind;
class LineList;

class Record {
 public:
  Record() = default;
  Record(std::shared_ptr<const ResponsePage> page, pugi::xml_node node);

  explicit operator bool() const { return static_cast<bool>(node_); }
  std::string_view element() const { return node_.name(); }  // "InvoiceRet", "InvoiceLineRet", ...
  pugi::xml_node node() const { return node_; }
  const QueryKind* kind() const;

  bool has(std::string_view path) const;
  std::optional<std::string> text(std::string_view path) const;
  // The same text without a copy, valid while a record of its page lives.
  std::optional<std::string_view> view(std::string_view path) const;
  // AMTTYPE, QUANTYPE, PRICETYPE, PERCENTTYPE, FLOATTYPE: an empty value is
  // Null; a value that is not a number raises a type mismatch (error 13).
  std::optional<double> amount(std::string_view path) const { return number(path, "an amount"); }
  std::optional<double> quantity(std::string_view path) const { return number(path, "a quantity"); }
  std::optional<double> price(std::string_view path) const { return number(path, "a price"); }
  std::optional<double> percent(std::string_view path) const { return number(path, "a percentage"); }
  std::optional<double> number(std::string_view path, const char* what = "a number") const;
  std::optional<long long> integer(std::string_view path) const;
  std::optional<QbDuration> duration(std::string_view path) const;
  std::optional<Date> date(std::string_view path) const;
  std::optional<DateTime> dateTime(std::string_view path) const;  // local wall-clock time
  std::optional<int> utcOffsetMinutes(std::string_view path) const;
  std::optional<bool> boolean(std::string_view path) const;
  // An enumeration as its code of the given kind (see EnumNames.h); a text
  // the kind does not know raises a type mismatch.
  std::optional<int> enumeration(std::string_view path, EnumKind kind) const;

  // The same reads of a value found beforehand by a FieldPlan (`value`
  // nullptr when absent): the same Null and the same type mismatch, naming
  // this record and `path`.
  std::optional<double> numberOf(const char* value, std::string_view path, const char* what) const;
  std::optional<long long> integerOf(const char* value, std::string_view path) const;
  std::optional<Date> dateOf(const char* value, std::string_view path) const;
  std::optional<DateTime> dateTimeOf(const char* value, std::string_view path) const;
  std::optional<bool> booleanOf(const char* value, std::string_view path) const;

  Ref ref(std::string_view path) const;
  Address address(std::string_view path) const;
  // An aggregate as a record of its own (SalesOrPurchase, CreditCardInfo, ...).
  std::optional<Record> child(std::string_view path) const;
  // Every direct child aggregate of that name, in document order.
  std::vector<Record> children(std::string_view name) const;

  // The record's lines, in document order. itemLines() holds the kind's
  // item lines and item group lines mixed (InvoiceLineRet and
  // InvoiceLineGroupRet); on a group line it holds the group's component lines.
  LineList itemLines() const;
  LineList expenseLines() const;
  LineList lines(std::initializer_list<std::string_view> elements) const;
  LineList linkedTxns() const;
  bool isGroupLine() const;

  CustomFieldSet customFields() const;
  // The values of the named custom fields in one walk, as customFields()
  // .Value(name) gives them (the first field of that name), without
  // copies: values[i] for names[i], Null where the record carries none.
  void customFieldValues(std::span<const std::string> names, std::span<std::optional<std::string_view>> values) const;

  // The item type code of an item record (1-12, see QueryKinds.h); 0 when
  // this is not an item record.
  int ItemType() const;
  // The item a line names (ItemRef, or ItemGroupRef on a group line), read
  // from the company; Null when the line names none or it cannot be found.
  std::optional<Record> ItemRecord() const;
  // The list entry a reference names, read from the company by its ListID
  // (or FullName) with a query of the given kind ("Vendor", "Customer", ...).
  std::optional<Record> referenced(std::string_view refPath, std::string_view kindName) const;
  // This transaction read again from the company with its lines, for a
  // record whose query left them out; Null when the company no longer has it.
  std::optional<Record> withLines() const;

 private:
  pugi::xml_node find(std::string_view path) const;
  const char* value(std::string_view path) const;  // nullptr when absent
  [[noreturn]] void typeMismatch(std::string_view path, const char* text, const char* what) const;

  std::shared_ptr<const ResponsePage> page_;
  pugi::xml_node node_;
};

// A list of lines with Count and Item(j) from 1.
class LineList {
 public:
  LineList() = default;
  LineList(std::shared_ptr<const ResponsePage> page, std::vector<pugi::xml_node> nodes)
      : page_(std::move(page)), nodes_(std::move(nodes)) {}

  int Count() const { return static_cast<int>(nodes_.size()); }
  // Raises error 9 (subscript out of range) outside 1..Count.
  Record Item(int j) const;

 private:
  std::shared_ptr<const ResponsePage> page_;
  std::vector<pugi::xml_node> nodes_;
};

// A list of records with Count and Item(i) from 1 (query results that need
// no paging: custom-field definitions, deleted transactions, ...).
class RecordList {
 public:
  RecordList() = default;
  explicit RecordList(std::shared_ptr<const ResponsePage> page);
  RecordList(std::shared_ptr<const ResponsePage> page, std::vector<pugi::xml_node> nodes)
      : lines_(std::move(page), std::move(nodes)) {}

  int Count() const { return lines_.Count(); }
  Record Item(int i) const { return lines_.Item(i); }

 private:
  LineList lines_;
};

}  // namespace vxe::qb
