#include "qbgen/GeneratorArgs.h"

#include <charconv>
#include <stdexcept>

namespace vxe::qbgen {

namespace {

template <class T>
T parseNumber(const std::string& name, const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < 0)
    throw std::invalid_argument(name + " needs a whole number from 0, not \"" + text + "\"");
  return value;
}

}  // namespace

std::string generatorUsage() {
  return "usage: generate_company --out FILE [options]\n"
         "  --customers N      customers, jobs included (default 50)\n"
         "  --vendors N        vendors (default 20)\n"
         "  --items N          items of every kind (default 40)\n"
         "  --employees N      employees (default 8)\n"
         "  --paychecks N      paychecks, spread over the employees (default 24)\n"
         "  --price-levels N   price levels (default 3)\n"
         "  --invoices N       invoices (default 200)\n"
         "  --lines N          lines per invoice (default 5)\n"
         "  --bills N          bills (default 0)\n"
         "  --bill-lines N     expense and item lines per bill (default 10)\n"
         "  --banking N        checks, card charges and credits, journal entries,\n"
         "                     deposits, time entries and transfers, N of each (default 0)\n"
         "  --edition E        US, UK3.0, CA3.0 or AU3.0 (default US)\n"
         "  --qbxml-version V  a US company's qbXML version, 1.0 to 16.0 (default 13.0)\n"
         "  --seed S           random seed (default 1)\n"
         "  --multicurrency --sites --bins --serial-lot --lot-numbers\n"
         "  --custom-fields --groups --units\n"
         "                     features; each appears only where the edition has it\n";
}

GeneratorCommand parseGeneratorArgs(const std::vector<std::string>& args) {
  GeneratorCommand cmd;
  GeneratorOptions& o = cmd.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inlineValue = false;
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
      inlineValue = true;
    }
    auto takeValue = [&]() -> const std::string& {
      if (!inlineValue) {
        if (i + 1 >= args.size()) throw std::invalid_argument(name + " needs a value");
        value = args[++i];
      }
      return value;
    };
    auto flag = [&](bool& target) {
      if (inlineValue) throw std::invalid_argument(name + " takes no value");
      target = true;
    };
    if (name == "--help" || name == "-h") cmd.help = true;
    else if (name == "--out") cmd.outPath = takeValue();
    else if (name == "--customers") o.customers = parseNumber<int>(name, takeValue());
    else if (name == "--vendors") o.vendors = parseNumber<int>(name, takeValue());
    else if (name == "--items") o.items = parseNumber<int>(name, takeValue());
    else if (name == "--employees") o.employees = parseNumber<int>(name, takeValue());
    else if (name == "--paychecks") o.paychecks = parseNumber<int>(name, takeValue());
    else if (name == "--price-levels") o.priceLevels = parseNumber<int>(name, takeValue());
    else if (name == "--invoices") o.invoices = parseNumber<int>(name, takeValue());
    else if (name == "--lines") o.linesPerInvoice = parseNumber<int>(name, takeValue());
    else if (name == "--bills") o.bills = parseNumber<int>(name, takeValue());
    else if (name == "--bill-lines") o.linesPerBill = parseNumber<int>(name, takeValue());
    else if (name == "--banking") o.banking = parseNumber<int>(name, takeValue());
    else if (name == "--edition") o.edition = takeValue();
    else if (name == "--qbxml-version") o.qbxmlVersion = takeValue();
    else if (name == "--seed") o.seed = parseNumber<std::uint64_t>(name, takeValue());
    else if (name == "--multicurrency") flag(o.multicurrency);
    else if (name == "--sites") flag(o.sites);
    else if (name == "--bins") flag(o.bins);
    else if (name == "--serial-lot") flag(o.serialLot);
    else if (name == "--lot-numbers") flag(o.lotNumbers);
    else if (name == "--custom-fields") flag(o.customFields);
    else if (name == "--groups") flag(o.groups);
    else if (name == "--units") flag(o.unitsOfMeasure);
    else throw std::invalid_argument("unknown argument \"" + args[i] + "\"");
  }
  if (cmd.help) return cmd;
  if (cmd.outPath.empty()) throw std::invalid_argument("--out FILE is required");
  validate(o);
  return cmd;
}

}  // namespace vxe::qbgen
