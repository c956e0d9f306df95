#pragma once
// A request for one ad, made with its builder:
//   AdRequest r = AdRequest::Builder().TagForChildDirectedTreatment(true).Build();
#include <optional>
#include <string>
#include <vector>

namespace eng::ads {

class AdRequest {
 public:
  class Builder {
   public:
    // Marks the request as coming from a service directed at children.
    Builder& TagForChildDirectedTreatment(bool tag);
    Builder& AddKeyword(std::string keyword);
    AdRequest Build() const;

   private:
    std::optional<bool> m_childDirected;
    std::vector<std::string> m_keywords;
  };

  // The child-directed tag, when the request sets one.
  std::optional<bool> child_directed() const { return m_childDirected; }
  const std::vector<std::string>& keywords() const { return m_keywords; }

 private:
  std::optional<bool> m_childDirected;
  std::vector<std::string> m_keywords;
};

}  // namespace eng::ads
