// The sample's texts, settings, tables and banned words. Asking for what it lacks is a complaint.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "qel/host/language.h"
#include "qel/host/restricted_word.h"
#include "qel/host/table_reader.h"
#include "qel/host/varible_manager.h"
#include "qel/standin/export.h"
#include "qel/standin/services/complaints.h"
#include "qel/standin/services/sample.h"

namespace qel::standin {

class QEL_STANDIN_EXPORT Texts final : public Language {
 public:
  Texts(const Sample& sample, Complaints& complaints) : sample_(sample), complaints_(complaints) {}

  /// What does not begin with "@" is no key, and no complaint.
  std::string getString(std::string_view key) override;

 private:
  const Sample& sample_;
  Complaints& complaints_;
};

class QEL_STANDIN_EXPORT Settings final : public VaribleManager {
 public:
  Settings(const Sample& sample, Complaints& complaints) : sample_(sample), complaints_(complaints) {}

  std::string getSetting(std::string_view key) override;

 private:
  const Sample& sample_;
  Complaints& complaints_;
};

class QEL_STANDIN_EXPORT TableReaders final : public TableReaderManager {
 public:
  TableReaders(const Sample& sample, Complaints& complaints) : sample_(sample), complaints_(complaints) {}

  const TableReader* getTableReader(std::string_view file) override;

 private:
  const Sample& sample_;
  Complaints& complaints_;
  std::set<std::shared_ptr<const Table>> handedOut_;  ///< A test may replace a table that is still being read.
};

class QEL_STANDIN_EXPORT WordFilter final : public RestrictedWord {
 public:
  using Check = std::function<bool(std::string_view text)>;

  explicit WordFilter(const Sample& sample) : sample_(sample) {}

  /// Without `acceptsText`, refuses a text that holds a word of "RestrictedWords.txt".
  bool isStringOK(std::string_view text) const override;
  /// Without `acceptsSecret`, ASCII letters and digits only.
  bool isSecretOK(std::string_view text) const override;

  Check acceptsText;  ///< Set by a test to take the place of the sample's rule.
  Check acceptsSecret;

 private:
  const Sample& sample_;
};

}  // namespace qel::standin
