// Reads a layout's XML and works out its fragments, repeats, conditions and parameters.
#include "qel/standin/scene/layout_element.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "qel/framework/common/text.h"

namespace qel::standin {
namespace {

// Turns a layout's XML text into a tree of plain elements, working from the root down.
// Expander::childrenOf() walks the nodes, repeat() runs a node once for each counter value, and
// expand() fills in the attributes, drops what a condition excludes and hands capitalised tags to
// include(), which calls childrenOf() again on the fragment's own XML. A Scope carries the values
// that braces may name and the children that wait for a slot. Attributes not consumed on the way
// stay on the element for its reader to take.
constexpr int kDeepest = 64;
constexpr int kMostElements = 20'000;
constexpr std::size_t kLongestValue = 10'000;
constexpr float kLargestNumber = 1e6F;

using Values = std::map<std::string, std::string, std::less<>>;

bool isSet(std::string_view value) { return !value.empty() && value != "0"; }

struct Document {
  explicit Document(LayoutSource file) : source(std::move(file)) {
    const auto result =
        xml.load_buffer(source.text.data(), source.text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw LayoutError(fmt::format("{}: {}", place(result.offset), result.description()));
  }

  std::string place(std::ptrdiff_t offset) const {
    const auto end = source.text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source.text));
    return fmt::format("{}:{}", source.path, 1 + std::count(source.text.begin(), end, '\n'));
  }

  LayoutSource source;
  pugi::xml_document xml;
};

// The values are a fragment's parameters and the counters of the repeats around a node. A null
// slot means the layout itself rather than a fragment. The document is only referred to, so it
// must outlive the scope.
struct Scope {
  const Document& document;
  Values values;
  const std::vector<Element>* slot = nullptr;
  std::string includer;
};

/// "name", "name+1", "name-1", and any of them with ":02".
std::string evaluate(std::string_view expression, const Values& values, const Element& at) {
  const std::size_t colon = std::min(expression.find(':'), expression.size());
  // With i at 3, 'i+1:02' has its sign at 1 and its colon at 3: the name is 'i', the sum is 4 and
  // the padding makes it '04'. The first sign ends the name, so a name that contains '-' cannot be
  // looked up.
  const std::size_t sign = std::min(expression.find_first_of("+-"), colon);
  const auto found = values.find(expression.substr(0, sign));
  if (found == values.end()) at.fail(fmt::format("'{{{}}}' names no parameter or counter", expression));
  std::string value = found->second;
  if (sign < colon) {
    const float amount = at.toNumber(expression.substr(sign + 1, colon - sign - 1));
    value = fmt::format("{}", at.toNumber(value) + (expression[sign] == '+' ? amount : -amount));
  }
  if (colon < expression.size()) {
    const auto digits = static_cast<int>(std::clamp(at.toNumber(expression.substr(colon + 1)), 1.F, 9.F));
    value = fmt::format("{:0>{}}", value, digits);
  }
  return value;
}

std::string substitute(std::string_view text, const Values& values, const Element& at) {
  std::string result;
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    const std::size_t close = text.find('}', open);
    if (close == text.npos) at.fail("a '{' is not closed");
    result.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1), values, at));
    if (result.size() > kLongestValue) at.fail("a value is too long");
    // Goes on after the closing brace, so braces inside an inserted value stay plain text and are
    // not evaluated.
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

class Expander {
 public:
  explicit Expander(const LayoutFinder& fragments) : fragments_(fragments) {}

  std::vector<Element> childrenOf(pugi::xml_node parent, const Scope& scope, int depth) {
    std::vector<Element> elements;
    for (const pugi::xml_node node : parent.children()) {
      const Element bare{
          .tag = node.name(), .place = scope.document.place(node.offset_debug()), .includer = scope.includer};
      // pugixml's default parsing skips comments and blank text, so what is no element here is
      // real character data.
      if (node.type() != pugi::node_element) bare.fail("text belongs in a 'text' attribute");
      // Also ends a fragment that keeps using itself, as include() goes one level deeper each
      // time.
      if (depth > kDeepest) bare.fail("nested too deeply");
      if (node.attribute("repeat")) {
        repeat(node, bare, scope, depth, elements);
      } else {
        expand(node, bare, scope, depth, elements);
      }
    }
    return elements;
  }

 private:
  // Takes the scope by value, so the counter is seen by the node and its children but not by later
  // siblings. '3' runs from 1 to 3, '2..4' from 2 to 4, and a last below the first gives nothing.
  void repeat(pugi::xml_node node, const Element& bare, Scope scope, int depth, std::vector<Element>& out) {
    const std::string range = substitute(node.attribute("repeat").value(), scope.values, bare);
    const std::size_t dots = range.find("..");
    const auto first = dots == range.npos ? 1 : static_cast<int>(bare.toNumber(range.substr(0, dots)));
    const auto last = static_cast<int>(bare.toNumber(dots == range.npos ? range : range.substr(dots + 2)));
    for (int i = first; i <= last; ++i) {
      scope.values[node.attribute("as").as_string("i")] = std::to_string(i);
      expand(node, bare, scope, depth, out);
    }
  }

  void expand(pugi::xml_node node, Element element, const Scope& scope, int depth, std::vector<Element>& out) {
    // Counted before the conditions are read, so a long repeat whose copies all drop out still
    // meets the limit.
    count(element);
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (!element.attributes.emplace(attribute.name(), substitute(attribute.value(), scope.values, element)).second) {
        element.fail(fmt::format("'{}' is given twice", attribute.name()));
      }
    }
    // Already acted on; if left, they would be reported by finish() as unknown.
    element.take("repeat");
    element.take("as");
    // takeFlag() gives false for an absent 'if' as well as for '0', so its presence is tested on
    // the node. Returning before the children are expanded lets a fragment use itself with a count
    // that falls to 0.
    if ((node.attribute("if") && !element.takeFlag("if")) || element.takeFlag("unless")) return;

    // Expanded in the scope of the use, so children handed to a fragment see the includer's
    // parameters and counters, not the fragment's.
    element.children = childrenOf(node, scope, depth + 1);
    if (element.tag == "slot") {
      if (!scope.slot) element.fail("a slot belongs in a fragment");
      // Copies, as a fragment may hold several slots or repeat one; each copy counts towards the
      // limit again.
      for (const Element& child : *scope.slot) countAll(out.emplace_back(child), depth);
    } else if (element.tag.front() >= 'A' && element.tag.front() <= 'Z') {
      include(element, depth, out);
    } else {
      out.push_back(std::move(element));
    }
  }

  void include(Element& use, int depth, std::vector<Element>& out) {
    const Document& document = fragment(use);
    const pugi::xml_node root = document.xml.document_element();
    if (std::string_view(root.name()) != "fragment") {
      use.fail(fmt::format("the root of '{}' is no <fragment>", use.tag));
    }
    if (!use.children.empty() && !root.find_node([](auto node) { return std::string_view(node.name()) == "slot"; })) {
      use.fail(fmt::format("'{}' has no slot for children", use.tag));
    }

    // The fragment sees none of its includer's values unless they are passed as attributes.
    // Through nested fragments the outermost use stays the includer.
    Scope scope{document, {}, &use.children, use.includer.empty() ? use.place : use.includer};
    for (const pugi::xml_attribute parameter : root.attributes()) {
      const char* name = parameter.name();
      // The root's attributes name the parameters and hold their defaults. Taking a parameter out
      // of the use leaves only what goes to the first element below.
      scope.values[name] = use.attributes.contains(name) ? use.take(name) : parameter.value();
    }
    std::vector<Element> elements = childrenOf(root, scope, depth + 1);
    if (elements.empty()) return;
    // The rest overrides the first element's own attributes, except that an empty value keeps what
    // is there and 'absent' adds up: 'a' in the fragment and 'b' in the use give 'a b'.
    for (const auto& [name, value] : use.attributes) {
      std::string& target = elements.front().attributes[name];
      if (!value.empty()) target = name == "absent" ? target + ' ' + value : value;
    }
    std::ranges::move(elements, std::back_inserter(out));
  }

  const Document& fragment(const Element& use) {
    if (const auto kept = documents_.find(use.tag); kept != documents_.end()) return kept->second;
    auto source = fragments_(use.tag);
    if (!source) use.fail(fmt::format("there is no fragment '{}'", use.tag));
    // A map's entries stay put as it grows, so the documents that scopes refer to remain valid
    // while nested fragments are loaded.
    return documents_.try_emplace(use.tag, std::move(*source)).first->second;
  }

  void count(const Element& element) {
    if (++elements_ > kMostElements) element.fail("too many elements");
  }

  void countAll(const Element& element, int depth) {
    count(element);
    if (depth > kDeepest) element.fail("nested too deeply");
    for (const Element& child : element.children) countAll(child, depth + 1);
  }

  const LayoutFinder& fragments_;
  std::map<std::string, Document> documents_;
  int elements_ = 0;
};

}  // namespace

void Element::fail(std::string_view why) const {
  throw LayoutError(includer.empty() ? fmt::format("{}: {}", place, why)
                                     : fmt::format("{}: {} (in {})", includer, why, place));
}

std::string Element::take(std::string_view name) {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string() : std::move(attributes.extract(found).mapped());
}

std::optional<float> Element::takeNumber(std::string_view name) {
  const std::string text = take(name);
  // An attribute given as empty counts as absent, not as a bad number.
  return text.empty() ? std::nullopt : std::optional(toNumber(text));
}

bool Element::takeFlag(std::string_view name) { return isSet(take(name)); }

float Element::toNumber(std::string_view text) const {
  const auto number = toReal(text);
  if (!number || std::abs(*number) > kLargestNumber) fail(fmt::format("'{}' is not a number", text));
  return static_cast<float>(*number);
}

void Element::finish() const {
  if (!attributes.empty()) fail(fmt::format("<{}> has no attribute '{}'", tag, attributes.begin()->first));
}

Element expandLayout(const LayoutSource& source, const LayoutFinder& fragments) {
  const Document document(source);
  // The document node is the first parent, so the root too may be conditional, repeated or a
  // fragment's use. That is why roots are counted only after expansion.
  std::vector<Element> roots = Expander(fragments).childrenOf(document.xml, {document}, 0);
  if (roots.size() != 1) throw LayoutError(fmt::format("{}:1: a layout has exactly one root", source.path));
  return std::move(roots.front());
}

}  // namespace qel::standin
