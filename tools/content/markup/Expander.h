#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/markup/Element.h"
#include "content/markup/Expression.h"

namespace sg::tools {

/// Resolves the template language of docs/content.md (variables, styles, templates, repeats) into plain XML.
class Expander {
 public:
  /// Keeps the library's declarations for every source expanded afterwards.
  void addLibrary(const Element& library);

  /// What the libraries hold besides declarations, such as SVG definitions.
  const std::vector<Element>& sharedElements() const { return shared_; }

  /// What a source declares stays its own.
  Element expand(const Element& source) const;

 private:
  using Elements = std::vector<Element>;

  /// The template call being expanded.
  struct Call {
    Elements slot;
    int depth = 0;
  };

  void expandChildren(const Element& parent, Scope& scope, const Call& call, Elements& out);
  void expandElement(const Element& source, Scope& scope, const Call& call, Elements& out);
  void expandRepeat(const Element& source, const Element& head, const Scope& scope, const Call& call,
                    Elements& out);
  void expandCall(const std::string& name, Element head, const Scope& scope, int depth, Elements& out);
  void applyStyles(Element& element) const;

  Scope globals_;
  std::map<std::string, std::shared_ptr<const Element>> templates_;
  std::map<std::string, std::shared_ptr<const Element>> styles_;
  Elements shared_;
};

}  // namespace sg::tools
