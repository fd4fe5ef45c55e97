-- The addresses web_load.sh sends, in turn: sheets of every set, one after a
-- few rerolls, the sets' indexes and the menu, encounter animals at early places,
-- and downloads of both. Each thread stops after MAX_RESPONSES requests, so a
-- run is bounded in count as well as in time (wrk's -d).
-- With "sheets" after MAX_RESPONSES, only the sheet pages of every set and
-- entry are asked for.
-- Usage: wrk -s web_load.lua URL -- [MAX_RESPONSES] [mix|sheets]

local entries = { 19, 17, 46, 13, 11, 4 }  -- entries of sets 1-6
local formats = { "doc", "text", "json", "markdown", "html" }

-- The n-th address: n picks the kind, n // 8 the turn of that kind, so each
-- kind goes through every set, entry, habitat and place.
local function address(n)
  local kind = n % 8
  local turn = math.floor(n / 8)
  local set = turn % 6 + 1
  local entry = math.floor(turn / 6) % entries[set] + 1
  local rerolls = turn % 3
  local habitat = turn % 15 + 1
  local place = math.floor(turn / 15) % 100 + 1
  if kind == 0 then
    return string.format("/sheet?seed=1&set=%d&entry=%d", set, entry)
  elseif kind == 1 then
    -- Not every creature can be rerolled; this one can, any number of times.
    return string.format("/sheet?seed=1&set=2&entry=1&rerolls=%d", rerolls + 1)
  elseif kind == 2 then
    return string.format("/set?seed=1&set=%d", set)
  elseif kind == 3 then
    return "/?seed=1"
  elseif kind == 4 or kind == 5 then
    return string.format("/animal?seed=1&habitat=%d&place=%d&rerolls=%d", habitat, place, rerolls)
  elseif kind == 6 then
    return string.format("/sheet?seed=1&set=%d&entry=%d&format=%s", set, entry, formats[turn % 5 + 1])
  else
    return string.format("/animal?seed=1&habitat=%d&place=%d&format=doc", habitat, place)
  end
end

-- The answers are not handed to the script: wrk counts those that are not
-- 2xx or 3xx itself (summary.errors.status), and copying every body into Lua
-- cost the client more than the server spent on many of them. Each thread
-- stops after MAX_RESPONSES requests sent.

function init(args)
  max_responses = tonumber(args[1]) or 1000000
  only_sheets = args[2] == "sheets"
  sent = id * 7919  -- threads start at different addresses
  first = sent
end

local threads = {}

function setup(thread)
  thread:set("id", #threads)
  table.insert(threads, thread)
end

function request()
  sent = sent + 1
  if sent - first > max_responses then wrk.thread:stop() end
  return wrk.format("GET", address(only_sheets and sent * 8 or sent))
end

function done(summary, latency, requests)
  local seconds = summary.duration / 1e6
  local errors = summary.errors
  -- One line for web_load.sh to read, then the figures for people.
  io.write(string.format("result requests=%d seconds=%.2f unexpected=%d connect=%d read=%d write=%d timeout=%d\n",
    summary.requests, seconds, errors.status, errors.connect, errors.read, errors.write, errors.timeout))
  io.write(string.format("requests/s: %.0f (%d in %.2f s)\n", summary.requests / seconds, summary.requests, seconds))
  io.write(string.format("latency ms: p50 %.2f  p90 %.2f  p99 %.2f  p99.9 %.2f  max %.2f  mean %.2f\n",
    latency:percentile(50) / 1000, latency:percentile(90) / 1000, latency:percentile(99) / 1000,
    latency:percentile(99.9) / 1000, latency.max / 1000, latency.mean / 1000))
end
