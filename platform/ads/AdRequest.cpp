/*
 * Gathers a request's settings through chained calls and copies them out in Build, so one builder
 * can make several requests; an untouched tag stays unset, not false.
 */
#include "platform/ads/AdRequest.hpp"

namespace eng::ads {

AdRequest::Builder& AdRequest::Builder::TagForChildDirectedTreatment(bool tag) {
  m_childDirected = tag;
  return *this;
}

AdRequest::Builder& AdRequest::Builder::AddKeyword(std::string keyword) {
  m_keywords.push_back(std::move(keyword));
  return *this;
}

AdRequest AdRequest::Builder::Build() const {
  AdRequest r;
  r.m_childDirected = m_childDirected;
  r.m_keywords = m_keywords;
  return r;
}

}  // namespace eng::ads
