#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "formats/output_format.h"
#include "sets/user_set.h"
#include "sources/clock.h"
#include "sources/random.h"
#include "web/drawn_animals.h"
#include "web/kept_answers.h"
#include "web/kept_values.h"
#include "web/loaded_set_cache.h"
#include "web/pages.h"
#include "web/web_exchange.h"

namespace bestiary::web {

// The site: every page and download, answered from the request alone, so
// one site serves any number of requests at once. A page asked for without
// a seed is sent on to the same page with one: the fixed seed when there is
// one, or else the one the clock gives, as a start-up would. Sets loaded for
// a seed are kept, up to loadedSetBytes, for every request after, and so are
// a habitat's encounters drawn every few places, and a set entry's sheet
// answers whole (its pages and downloads).
class Site {
 public:
  static constexpr std::size_t kLoadedSetBytes = 32u << 20;
  static constexpr std::size_t kDrawnAnimalsBytes = 8u << 20;
  static constexpr std::size_t kSheetAnswersBytes = 16u << 20;

  Site(std::span<const UserSet> userSets, StartSeed fixedSeed, Paper paper, const Clock& clock,
       std::size_t loadedSetBytes = kLoadedSetBytes)
      : userSets_(userSets), fixedSeed_(fixedSeed), paper_(paper), clock_(clock),
        loadedSets_(std::make_shared<LoadedSetCache>(loadedSetBytes)),
        drawnAnimals_(std::make_shared<DrawnAnimalsCache>(kDrawnAnimalsBytes)),
        sheetAnswers_(std::make_shared<KeptAnswers>(kSheetAnswersBytes)) {}

  WebResponse respond(const WebRequest& request) const;

 private:
  std::span<const UserSet> userSets_;
  StartSeed fixedSeed_;
  Paper paper_;
  const Clock& clock_;
  std::shared_ptr<LoadedSetCache> loadedSets_;
  std::shared_ptr<DrawnAnimalsCache> drawnAnimals_;
  std::shared_ptr<KeptAnswers> sheetAnswers_;
};

// The headers every response carries: its policy and the careful defaults.
void addSafetyHeaders(WebResponse& response);

}  // namespace bestiary::web
