/*
 * Holds fixed, compile-time tables of words and places as arrays of string literals, with a span
 * alias that can view any of the word tables. A four-field Place record groups city, state, postal
 * code and country. Each array carries its size in its type, so entries can be added or removed
 * without a separate count. Nothing here picks from the tables. The non-ASCII entries are ordinary
 * narrow literals, so the bytes they yield follow the compiler's execution character set.
 */
#pragma once
// Words the generated names and addresses are made of. A few entries carry
// the characters exports must survive: commas, quotes, ampersands,
// apostrophes, angle brackets and non-ASCII letters.

#include <span>

namespace vxe::qbgen::pools {

using Pool = std::span<const char* const>;

// Thirty first names; six of them (Zoë, José, Søren, Chloé, Amélie, Tomás) carry accented letters.
constexpr const char* kFirstNames[] = {"James", "Mary",   "Robert", "Patricia", "Michael", "Linda",    "David", "Susan",
                                       "Zoë",   "José",   "Søren",  "Ana",      "Chloé",   "Mohammed", "Wei",   "Priya",
                                       "Liam",  "Olivia", "Noah",   "Amélie",   "Ewan",    "Siobhan",  "Kenji", "Freya",
                                       "Mateo", "Ingrid", "Tomás",  "Aroha",    "Dmitri",  "Fatima"};
// Thirty surnames; O'Brien has an apostrophe, and names such as Müller, Nguyễn and Ødegaard carry
// non-ASCII letters.
constexpr const char* kLastNames[] = {
    "Smith",  "Johnson",  "Williams", "Brown",  "Jones", "García",    "Miller",  "Davis", "O'Brien", "Müller",
    "Nguyễn", "Kowalski", "Dubois",   "Tanaka", "Rossi", "Andersson", "MacLeod", "Patel", "Cohen",   "Ødegaard",
    "Wilson", "Taylor",   "Moore",    "Martin", "Lee",   "Walker",    "Hall",    "Young", "King",    "Wright"};
// Thirty leading words for company names; Café, Ærø and Łódź supply non-ASCII letters.
constexpr const char* kCompanyFirst[] = {
    "Blue Ridge", "Harbour",    "Summit",    "Maple",   "Granite",    "Northfield", "Cedar",    "Riverside",
    "Oakwood",    "Silverline", "Café",      "Ærø",     "Łódź",       "Kingsway",   "Pioneer",  "Lakeside",
    "Redwood",    "Westgate",   "Bay",       "Sunrise", "Ironbridge", "Meadow",     "Crescent", "Highland",
    "Union",      "Bright",     "Evergreen", "Coastal", "Heritage",   "Prairie"};
// Twenty trade words; "Print & Copy" is the one with an ampersand.
constexpr const char* kCompanyTrade[] = {"Plumbing",     "Builders", "Bakery",  "Design",    "Electric",
                                         "Landscaping",  "Dental",   "Motors",  "Roofing",   "Interiors",
                                         "Consulting",   "Catering", "Joinery", "Logistics", "Florist",
                                         "Print & Copy", "Hardware", "Fitness", "Studios",   "Partners"};
// Ten suffixes: three are empty strings, and "& Sons" begins with an ampersand.
constexpr const char* kCompanySuffix[] = {"Inc.", "LLC", "Ltd", "& Sons", "Co.", "Group", "", "", "", "GmbH"};
// Eight fixed customer names, each holding a hard case: embedded commas, escaped double quotes, an
// apostrophe with an ampersand, accented and CJK characters, or angle brackets.
constexpr const char* kEdgeCustomers[] = {
    "Smith, Jones and Co.", "Ace \"Quick\" Repairs", "O'Brien & Daughters", "Zoë's Café Crème", "東京貿易",
    "Ångström Optics",      "Comma, Inc.",           "<Angle> Brackets Ltd"};
// Twelve job names; one holds a comma and one holds escaped double quotes.
constexpr const char* kJobNames[] = {"Kitchen Remodel",  "Bathroom",       "Office Fit-out", "Phase 2",
                                     "Roof, North Side", "Annual Service", "Garden Design",  "Warehouse",
                                     "Showroom",         "Extension",      "Deck",           "Basement \"B\""};
constexpr const char* kVendorTrade[] = {"Supply", "Wholesale", "Distributors", "Timber",    "Tools",
                                        "Paints", "Freight",   "Utilities",    "Insurance", "Leasing"};
// Twelve street names; "Rue de l'Église" has both an apostrophe and an accented letter, "Queen's
// Parade" an apostrophe and "Bahnhofstraße" a sharp s.
constexpr const char* kStreets[] = {"Main St",   "High Street",     "Oak Avenue",     "Station Road",
                                    "King St W", "Rue de l'Église", "Church Lane",    "Harbour Rd",
                                    "Elm Court", "Mill Road",       "Queen's Parade", "Bahnhofstraße"};

// One locality of an address; every field points to a string literal, and state may be an empty
// string.
struct Place {
  const char* city;
  const char* state;
  const char* postal;
  const char* country;
};
// Postal codes are strings, so the leading zero of "02108" is kept.
constexpr Place kUSPlaces[] = {{"Bayshore", "CA", "94326", "USA"}, {"Middlefield", "CA", "94482", "USA"},
                               {"Seattle", "WA", "98101", "USA"},  {"Austin", "TX", "73301", "USA"},
                               {"Boston", "MA", "02108", "USA"},   {"Denver", "CO", "80202", "USA"},
                               {"Brooklyn", "NY", "11201", "USA"}, {"Santa Fé", "NM", "87501", "USA"}};
// Canadian postal codes contain an inner space, and Montréal has an accented letter.
constexpr Place kCAPlaces[] = {{"Toronto", "ON", "M5V 2T6", "Canada"},
                               {"Montréal", "QC", "H2X 1Y4", "Canada"},
                               {"Vancouver", "BC", "V6B 1A1", "Canada"},
                               {"Calgary", "AB", "T2P 2M5", "Canada"},
                               {"Halifax", "NS", "B3H 1A1", "Canada"}};
// Three of the five UK places have an empty state.
constexpr Place kUKPlaces[] = {{"London", "", "SW1A 1AA", "United Kingdom"},
                               {"Manchester", "Greater Manchester", "M1 1AE", "United Kingdom"},
                               {"Edinburgh", "", "EH1 1YZ", "United Kingdom"},
                               {"Cardiff", "", "CF10 1EP", "United Kingdom"},
                               {"Belfast", "County Antrim", "BT1 5GS", "United Kingdom"}};
constexpr Place kAUPlaces[] = {{"Sydney", "NSW", "2000", "Australia"},
                               {"Melbourne", "VIC", "3000", "Australia"},
                               {"Brisbane", "QLD", "4000", "Australia"},
                               {"Perth", "WA", "6000", "Australia"},
                               {"Hobart", "TAS", "7000", "Australia"}};

// The item-name pools that follow include commas, escaped quotes, slashes, an en dash, a percent
// sign and a pound sign, for example "Pipe 1/2\" Copper" and "Promo £5".
constexpr const char* kServiceNames[] = {"Consulting", "Installation", "Design Work",           "Repairs",
                                         "Labour",     "Training",     "Site Survey",           "Hauling",
                                         "Gardening",  "Plumbing",     "Call-out, After Hours", "Project Mgmt"};
constexpr const char* kInventoryNames[] = {"Cabinet Pulls",   "Door Hinge",     "Bolt, 6mm",        "Pipe 1/2\" Copper",
                                           "Wood Door – Oak", "Crème Paint 1L", "Light Pine Board", "Tile, Blue",
                                           "Fountain Pump",   "Brass Handle",   "Sealant",          "Window Latch"};
constexpr const char* kNonInventoryNames[] = {"Blueprints",   "Permit Fee", "Hardware Kit",
                                              "Custom Order", "Samples",    "Stationery"};
constexpr const char* kOtherChargeNames[] = {"Freight", "Delivery",      "Restocking Fee", "Handling & Packing",
                                             "Travel",  "Fuel Surcharge"};
constexpr const char* kAssemblyNames[] = {"Door Frame Kit", "Cabinet Assembly", "Pump Station", "Vanity Unit"};
constexpr const char* kFixedAssetNames[] = {"Delivery Truck", "Office Computer", "Forklift", "Table Saw"};
constexpr const char* kSubtotalNames[] = {"Subtotal", "Section Total"};
constexpr const char* kDiscountNames[] = {"Discount 10%", "Loyalty Discount", "Trade Discount", "Promo £5"};
constexpr const char* kPaymentNames[] = {"Deposit Received", "Cheque Payment", "Card Payment"};
constexpr const char* kGroupNames[] = {"Bathroom Kit", "Starter Pack", "Deck Package", "Door Set, Complete"};

}  // namespace vxe::qbgen::pools
