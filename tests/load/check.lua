-- wrk script of the load test: each request asks for one case of the table
-- (LOAD_CASES), in the page's own mode or (LOAD_MODE=echo) the echo page's, and
-- every 200 response's body is checked against the expected answer of the case
-- it names. Stops by itself after LOAD_REQUESTS requests per thread. The last
-- line it prints is the run's figures as JSON after "LOAD ", for report.php.
local cases, pages, echoes = {}, {}, {}
for line in io.lines(os.getenv("LOAD_CASES")) do
  local query, page, echo = line:match("^([^\t]*)\t([^\t]*)\t([^\t]*)$")
  cases[#cases + 1] = query
  pages[#pages + 1] = page
  echoes[#echoes + 1] = echo
end
local echoMode = os.getenv("LOAD_MODE") == "echo"
local limit = tonumber(os.getenv("LOAD_REQUESTS") or "0")
local threads = {}

function setup(thread)
  thread:set("id", #threads + 1)
  threads[#threads + 1] = thread
end

function init(args)
  position = (id * 7919) % #cases
  sent = 0
  wrong = 0
  cut = 0
  firstWrong = ""
end

function request()
  sent = sent + 1
  if limit > 0 and sent > limit then
    wrk.thread:stop()
  end
  position = position % #cases + 1
  local path = "/page.php?" .. cases[position]
  if echoMode then
    path = path .. "&mode=echo"
  end
  return wrk.format("GET", path)
end

function response(status, headers, body)
  if status ~= 200 then
    return  -- counted by wrk as a non-2xx answer
  end
  -- Every page starts with its case: an empty one is an answer cut off with its
  -- worker (a killed worker, after the status line went out), counted apart.
  if #body == 0 then
    cut = cut + 1
    return
  end
  local case = tonumber(body:match("^case=(%d+)|"))
  local expected = case and (echoMode and echoes[case] or pages[case])
  if body ~= expected then
    wrong = wrong + 1
    if firstWrong == "" then
      firstWrong = body:sub(1, 200)
    end
  end
end

function done(summary, latency, requests)
  local wrongTotal, cutTotal, example = 0, 0, ""
  for _, thread in ipairs(threads) do
    wrongTotal = wrongTotal + thread:get("wrong")
    cutTotal = cutTotal + thread:get("cut")
    if example == "" then
      example = thread:get("firstWrong")
    end
  end
  local errors = summary.errors
  if example ~= "" then
    io.write("first wrong body: ", example, "\n")
  end
  io.write(string.format('LOAD {"requests":%d,"non2xx":%d,"wrong":%d,"failed":%d,"p50":%.2f,"p99":%.2f,"rps":%.1f}\n',
    summary.requests, errors.status, wrongTotal, errors.connect + errors.read + errors.write + errors.timeout + cutTotal,
    latency:percentile(50) / 1000, latency:percentile(99) / 1000, summary.requests / (summary.duration / 1e6)))
end
