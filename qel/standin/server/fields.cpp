// Reads one level of text format.
#include "qel/standin/server/fields.h"

#include <algorithm>

namespace qel::standin {
namespace {

// Splits one level of text into named fields and keeps the inside of braces as raw text, which a
// later call of Field::fields reads in its turn. The unread rest shrinks only through take, which
// counts the newlines it passes, so fields and errors carry their line.
class Reader {
 public:
  explicit Reader(const Field& parent) : rest_(parent.value), path_(parent.path), line_(parent.line) {}

  std::vector<Field> fields() {
    std::vector<Field> fields;
    for (skip(",;"); !rest_.empty(); skip(",;")) {
      Field field{.name = word(), .path = path_, .line = line_};
      skip(":");
      field.value = rest_.starts_with('{') ? block() : atQuote() ? quoted() : word();
      fields.push_back(std::move(field));
    }
    return fields;
  }

 private:
  bool atOneOf(std::string_view characters) const {
    return !rest_.empty() && characters.find(rest_.front()) != std::string_view::npos;
  }
  bool atQuote() const { return atOneOf("\"'"); }

  std::string_view take(std::size_t count) {
    const auto taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    line_ += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
  }

  // A '#' runs to the end of its line; on a last line without a newline, npos makes take swallow
  // the rest.
  void skip(std::string_view punctuation) {
    while (atOneOf(" \t\r\n#") || atOneOf(punctuation)) take(atOneOf("#") ? rest_.find('\n') : 1);
  }

  std::string word() {
    const auto word = take(rest_.find_first_of(" \t\r\n#:,;{}\"'"));
    // Without this throw, a stray '}' would give empty words and fields would loop forever.
    if (word.empty()) throw SampleError(path_, line_, "expected a name or a value");
    return std::string(word);
  }

  std::string quoted() {
    // A backslash steps over the next character, so an escaped quote does not close the text.
    for (std::size_t at = 1; at < rest_.size() && rest_[at] != '\n'; at += rest_[at] == '\\' ? 2 : 1) {
      if (rest_[at] == rest_.front()) return std::string(take(at + 1).substr(1, at - 1));
    }
    throw SampleError(path_, line_, "the quote is never closed");
  }

  std::string block() {
    const int firstLine = line_;
    take(1);
    std::string text;
    for (int depth = 1; !rest_.empty();) {
      const char next = rest_.front();
      if (next == '#') {
        // The newline stays, so that what follows in the block keeps its line number.
        take(rest_.find('\n'));
      } else if (atQuote()) {
        // Copied whole, so that a brace or '#' inside quotes does not count.
        text += next + quoted() + next;
      } else {
        take(1);
        depth += (next == '{') - (next == '}');
        if (depth == 0) return text;
        text += next;
      }
    }
    throw SampleError(path_, firstLine, "the brace is never closed");
  }

  std::string_view rest_;
  const std::string& path_;
  int line_;
};

}  // namespace

std::vector<Field> Field::fields() const { return Reader(*this).fields(); }

}  // namespace qel::standin
