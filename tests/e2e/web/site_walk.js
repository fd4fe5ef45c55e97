'use strict';
// Walks a running `bestiary serve` in headless Chromium as a person would:
// clicks, key presses, downloads, typing in the profile form, printing, a
// bookmark opened in a new browser, phone and tablet screens, the index's
// search field, the sheet read as text in the browser, wound boxes ticked.
// Every download is compared with the command line's bytes for the same steps; the .DOC is kept
// in OUTPUT_DIR for the caller to compare with the terminal program's.
//
// usage: node site_walk.js http://127.0.0.1:PORT SEED path/to/bestiary OUTPUT_DIR
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const {
  reported, visited, launchBrowser, launchKeptBrowser, watchedContext, watchedPage, follow, download, downloadBy,
} = require('./browser_session');
const { boxesOutsideScreen, pdfPages, pdfText } = require('./page_checks');

const [base, seedText, binary, outputDir] = process.argv.slice(2);
const seed = Number(seedText);
const habitat = 3;
const animals = 5;
const profileCode = '7A3F21';
const sheetFormats = [
  { name: 'text', label: 'Text', extension: '.txt' },
  { name: 'json', label: 'JSON', extension: '.json' },
  { name: 'markdown', label: 'Markdown', extension: '.md' },
  { name: 'html', label: 'HTML', extension: '.html' },
];

const failures = [];
let section = 'start';
let comparisons = 0;

function check(ok, message) {
  if (!ok) failures.push(`${section}: ${message}`);
  return ok;
}

function commandLine(...args) {
  return execFileSync(binary, [...args, '--seed', String(seed)], { maxBuffer: 64 << 20 });
}

function sameBytes(actual, expected, what) {
  ++comparisons;
  if (actual.equals(expected)) return true;
  let at = 0;
  while (at < actual.length && at < expected.length && actual[at] === expected[at]) ++at;
  return check(false, `${what}: ${actual.length} bytes, expected ${expected.length}; first difference at byte ${at}`);
}

function address(target) {
  return new URL(target, base).href;
}

function expectAt(page, target, what) {
  const url = new URL(page.url());
  return check(url.pathname + url.search === target, `${what}: at ${url.pathname}${url.search}, expected ${target}`);
}

const press = (page, key) => follow(page, () => page.keyboard.press(key));
const textLink = (page) => page.locator('nav.downloads').getByRole('link', { name: 'Text', exact: true });

// The watcher has to see a violation before its silence means anything.
async function watcherSeesViolations(context) {
  const page = await watchedPage(context);
  await page.goto(address(`/?seed=${seed}`));
  await page.evaluate(() => document.body.setAttribute('style', 'color: red'));
  const byEvent = () => reported.some((line) => line.includes('content policy: style-src-attr'));
  const byConsole = () => reported.some((line) => line.includes('console error'));
  for (let waited = 0; waited < 3000 && !(byEvent() && byConsole()); waited += 50) await page.waitForTimeout(50);
  check(byEvent(), `an inline style was not reported by its event: ${reported}`);
  check(byConsole(), `no console error for an inline style: ${reported}`);
  reported.splice(0);
  await page.close();
}

// Menu, set 2, its first entry, Reroll, then every download of that sheet.
async function menuToDownloads(page) {
  await page.goto(address('/'));
  expectAt(page, `/?seed=${seed}`, 'the menu without a seed');
  await follow(page, () => page.locator('a[data-key="2"]').click());
  expectAt(page, `/set?seed=${seed}&set=2`, 'set 2 from the menu');
  await follow(page, () => page.locator('ol.entries a').first().click());
  expectAt(page, `/sheet?seed=${seed}&set=2&entry=1`, 'the first entry from the index');
  const rerolled = await follow(page, () => page.getByRole('link', { name: 'Space Reroll' }).click());
  expectAt(page, `/sheet?seed=${seed}&set=2&entry=1&rerolls=1`, 'Reroll');
  const bookmark = { url: page.url(), body: await rerolled.body() };

  const doc = await download(page, page.getByRole('link', { name: 'P .DOC' }));
  sameBytes(doc.bytes, commandLine('sheet', '2', '1', '--rerolls', '1', '--format', 'doc'), `.DOC ${doc.name}`);
  check(/^[^/]+\.DOC$/.test(doc.name), `the .DOC is saved as ${doc.name}`);
  fs.writeFileSync(path.join(outputDir, doc.name), doc.bytes);
  const stem = doc.name.replace(/\.DOC$/, '');
  for (const format of sheetFormats) {
    const link = page.locator('nav.downloads').getByRole('link', { name: format.label, exact: true });
    const file = await download(page, link);
    const expected = commandLine('sheet', '2', '1', '--rerolls', '1', '--format', format.name);
    sameBytes(file.bytes, expected, `${format.name} ${file.name}`);
    check(file.name === stem + format.extension,
      `the ${format.name} download is named ${file.name}, expected ${stem}${format.extension}`);
  }
  return bookmark;
}

// A habitat's animals one after another; their text downloads together are
// the command line's encounter run.
async function habitatSteps(page) {
  await page.goto(address(`/habitats?seed=${seed}`));
  await follow(page, () => page.locator('ol.entries > li').nth(habitat - 1).locator('a').first().click());
  let response;
  const texts = [];
  for (let place = 1; place <= animals; ++place) {
    if (place > 1) response = await follow(page, () => page.getByRole('link', { name: '\u2192 Next' }).click());
    expectAt(page, `/animal?seed=${seed}&habitat=${habitat}&place=${place}`, `animal ${place}`);
    texts.push((await download(page, textLink(page))).bytes);
  }
  const expected = commandLine('encounter', String(habitat), '--count', String(animals), '--format', 'text');
  sameBytes(Buffer.concat(texts), expected, `habitat ${habitat} animals 1-${animals}`);
  return { url: page.url(), body: await response.body() };
}

// The letter whose first creature is furthest down the index, preferring one
// that begins several names, so that "first" matters; and a letter that
// begins none. P, Q and R are keys of their own.
function lettersOf(names) {
  const first = new Map();
  const count = new Map();
  names.forEach((name, i) => {
    const letter = name[0];
    if (!/^[A-Z]$/.test(letter) || 'PQR'.includes(letter)) return;
    if (!first.has(letter)) first.set(letter, i + 1);
    count.set(letter, (count.get(letter) || 0) + 1);
  });
  const letters = [...first.keys()];
  const shared = letters.filter((letter) => count.get(letter) > 1);
  const pool = shared.length ? shared : letters;
  const jump = pool.reduce((best, letter) => (first.get(letter) > first.get(best) ? letter : best), pool[0]);
  const none = [...'ABCDEFGHIJKLMNOSTUVWXYZ'].find((letter) => !first.has(letter));
  return { jump, entry: first.get(jump), none };
}

async function keys(page) {
  await page.goto(address(`/sheet?seed=${seed}&set=2&entry=1`));
  await press(page, 'Space');
  expectAt(page, `/sheet?seed=${seed}&set=2&entry=1&rerolls=1`, 'Space');
  const doc = await downloadBy(page, () => page.keyboard.press('p'));
  sameBytes(doc.bytes, commandLine('sheet', '2', '1', '--rerolls', '1', '--format', 'doc'), `P key ${doc.name}`);
  await press(page, 'ArrowRight');
  expectAt(page, `/sheet?seed=${seed}&set=2&entry=2`, 'ArrowRight');
  await press(page, 'ArrowLeft');
  expectAt(page, `/sheet?seed=${seed}&set=2&entry=1`, 'ArrowLeft');
  await press(page, 'Escape');
  expectAt(page, `/set?seed=${seed}&set=2`, 'Escape');

  const letters = lettersOf(await page.locator('ol.entries a').allTextContents());
  await press(page, letters.jump.toLowerCase());
  expectAt(page, `/sheet?seed=${seed}&set=2&entry=${letters.entry}`, `letter ${letters.jump} on the index`);
  if (check(letters.none, 'every letter begins a name of set 2')) {
    await press(page, letters.none.toLowerCase());
    expectAt(page, `/?seed=${seed}`, `letter ${letters.none}, which begins no name, on a sheet`);
  }
  await page.goto(address(`/sheet?seed=${seed}&set=2&entry=2`));
  await press(page, 'r');
  expectAt(page, `/?seed=${seed}`, 'R');
  await press(page, '3');
  expectAt(page, `/set?seed=${seed}&set=3`, 'digit 3 on the menu');
  await press(page, 'r');
  await press(page, '7');
  expectAt(page, `/habitats?seed=${seed}`, 'digit 7 on the menu');
}

// Digits typed into the form stay in it, though 1-7 are keys of the menu.
async function profileForm(page) {
  await page.goto(address(`/?seed=${seed}`));
  const input = page.locator('input[name="code"]');
  await input.click();
  let loads = 0;
  const counted = (frame) => { if (frame === page.mainFrame()) ++loads; };
  page.on('framenavigated', counted);
  await page.keyboard.type(profileCode, { delay: 20 });
  await page.waitForTimeout(300);
  page.off('framenavigated', counted);
  if (!check(loads === 0, `typing ${profileCode} in the form loaded ${loads} page(s), now at ${page.url()}`)) {
    return undefined;
  }
  const typed = await input.inputValue();
  check(typed === profileCode, `the form holds "${typed}" after typing ${profileCode}`);

  const response = await press(page, 'Enter');
  expectAt(page, `/profile?code=${profileCode}&seed=${seed}`, 'the profile form sent');
  const expected = JSON.parse(commandLine('profile', profileCode, '--format', 'json').toString());
  const heading = await page.locator('section.sheet h1').textContent();
  check(heading === expected.title, `the profile page's heading is "${heading}", expected "${expected.title}"`);
  const text = await download(page, textLink(page));
  sameBytes(text.bytes, commandLine('profile', profileCode, '--format', 'text'), `profile ${profileCode} text`);
  return { url: page.url(), body: await response.body() };
}

// What the browser prints of a sheet: one A4 page, the sheet without the
// links around it.
async function printedSheet(page) {
  await page.goto(address(`/sheet?seed=${seed}&set=2&entry=1&rerolls=1`));
  const file = path.join(outputDir, 'sheet.pdf');
  const bytes = await page.pdf({ path: file, format: 'A4', preferCSSPageSize: true });
  const { pages, size } = pdfPages(file, bytes);
  check(pages === 1, `the printed sheet has ${pages} pages`);
  if (size !== undefined) check(/\(A4\)/.test(size), `the printed page is ${size}`);
  const text = pdfText(file);
  if (text === undefined) {
    console.log('printed text not read: pdftotext is not installed');
    return;
  }
  const sheet = JSON.parse(commandLine('sheet', '2', '1', '--rerolls', '1', '--format', 'json').toString());
  check(text.includes(sheet.title), `the printed sheet lacks its title "${sheet.title}"`);
  for (const word of ['Menu', 'Index', 'Next', 'Reroll', 'Print', 'Download', 'back to the menu']) {
    check(!text.includes(word), `the navigation's "${word}" is printed`);
  }
}

// A cards page shows on screen what prints and prints the cards alone, four
// to a page after the cover and the legend.
async function printedCards(page) {
  await page.goto(address(`/cards?seed=${seed}&set=3&paper=letter`));
  const listed = await page.locator('.cards-view ol.entries li').count();
  check(listed > 0 && await page.locator('.cards-view').isVisible(), `the cards page lists ${listed} creatures`);
  check(!(await page.locator('article.card').first().isVisible()), 'the cards page shows its cards on screen');
  const file = path.join(outputDir, 'cards.pdf');
  const bytes = await page.pdf({ path: file, preferCSSPageSize: true });
  const { pages, size } = pdfPages(file, bytes);
  check(pages === Math.ceil((listed + 2) / 4), `${listed} cards print on ${pages} pages`);
  if (size !== undefined) check(/\(letter\)/.test(size), `the printed cards' page is ${size}`);
  const text = pdfText(file);
  if (text === undefined) return;
  for (const word of ['Download', 'Print gives']) check(!text.includes(word), `the cards page prints "${word}"`);
  const first = await page.locator('.cards-view ol.entries a').first().textContent();
  check(text.includes(first), `the printed cards lack "${first}"`);
}

// Wound boxes ticked by a click, a tap and the Space key keep their marks in
// the browser for the page's address across a reload, print ticked, clear
// with "Clear marks", and show untickable without the script.
async function woundMarks(browser) {
  const context = await watchedContext(browser, { hasTouch: true });
  const page = await watchedPage(context);
  const target = `/sheet?seed=${seed}&set=2&entry=3`;
  await page.goto(address(target));
  const boxes = page.locator('article.view input.tick');
  const ticked = () => page.$$eval('article.view input.tick', (all) => all.flatMap((box, at) => (box.checked ? [at] : [])));
  const size = await boxes.nth(1).boundingBox();
  check(size.width >= 24 && size.height >= 24, `a wound box is ${size.width}x${size.height} px`);
  await boxes.nth(1).click();
  await boxes.nth(3).tap();
  await boxes.nth(5).focus();
  await page.keyboard.press(' ');
  await page.keyboard.press('ArrowRight');
  const focused = await page.evaluate(() => document.activeElement.getAttribute('aria-label'));
  const sixth = await boxes.nth(6).getAttribute('aria-label');
  check(focused === sixth, `ArrowRight from a box moved to "${focused}", expected "${sixth}"`);
  expectAt(page, target, 'Space on a box');
  await page.reload();
  check(JSON.stringify(await ticked()) === '[1,3,5]', `after a reload the ticked boxes are ${JSON.stringify(await ticked())}`);
  const file = path.join(outputDir, 'marks.pdf');
  await page.pdf({ path: file, format: 'A4', preferCSSPageSize: true });
  const text = pdfText(file);
  if (text !== undefined) {
    const printed = (text.match(/\u2612/g) || []).length;
    check(printed === 3, `the printed sheet shows ${printed} ticked boxes, expected 3`);
  }
  // Another page's marks are its own.
  await page.goto(address(`${target}&rerolls=1`));
  check((await ticked()).length === 0, 'the rerolled sheet shows the marks of the sheet before it');
  await page.goto(address(target));
  await page.getByRole('button', { name: 'Clear marks' }).click();
  check((await ticked()).length === 0, 'Clear marks left boxes ticked');
  await page.reload();
  check((await ticked()).length === 0, 'the marks came back after Clear marks and a reload');
  // A group's boxes print as they are ticked.
  await page.goto(address(`/group?seed=${seed}&set=2&entry=3&size=2`));
  const groupBox = page.locator('section.individual input.tick').nth(4);
  await groupBox.click();
  await page.reload();
  check(await groupBox.isChecked(), 'a group\'s ticked box was lost on reload');
  await page.emulateMedia({ media: 'print' });
  check(await groupBox.isVisible() && await groupBox.isChecked(), 'a group\'s ticked box is not printed');
  await page.emulateMedia({ media: 'screen' });
  await context.close();
  const bare = await browser.newContext({ javaScriptEnabled: false });
  const plain = await bare.newPage();
  await plain.goto(address(target));
  const shown = await plain.locator('input.tick').count();
  const disabled = await plain.locator('input.tick:disabled').count();
  check(shown > 0 && shown === disabled, `without the script ${disabled} of ${shown} boxes are disabled`);
  check(!(await plain.getByRole('button', { name: 'Clear marks' }).isVisible()), 'Clear marks shows without the script');
  await bare.close();
}

// Marks outlive the browser: ticked on a group's and a profile's page, the
// browser closed and launched again on its profile, they are still there and
// the sheet prints them; "Clear marks" clears the group's alone, and so it
// stays after the next restart.
async function marksAcrossRestarts() {
  const profile = fs.mkdtempSync(path.join(outputDir, 'profile-'));
  const group = `/group?seed=${seed}&habitat=5&animal=3&size=3`;
  const code = `/profile?seed=${seed}&code=777777`;
  const tickedOn = async (page, target) => {
    await page.goto(address(target));
    return page.$$eval('input.tick', (all) => all.flatMap((box, at) => (box.checked ? [at] : [])));
  };
  let context = await launchKeptBrowser(profile);
  let page = await watchedPage(context);
  await page.goto(address(group));
  await page.locator('input.tick').nth(0).click();
  await page.locator('input.tick').nth(7).click();
  await page.goto(address(code));
  await page.locator('input.tick').nth(2).click();
  await context.close();

  context = await launchKeptBrowser(profile);
  page = await watchedPage(context);
  let marks = JSON.stringify(await tickedOn(page, group));
  check(marks === '[0,7]', `after a restart the group's ticked boxes are ${marks}, expected [0,7]`);
  marks = JSON.stringify(await tickedOn(page, code));
  check(marks === '[2]', `after a restart the profile's ticked boxes are ${marks}, expected [2]`);
  const file = path.join(outputDir, 'restarted-profile.pdf');
  await page.pdf({ path: file, format: 'Letter', preferCSSPageSize: true });
  const text = pdfText(file);
  if (text !== undefined) {
    const printed = (text.match(/\u2612/g) || []).length;
    check(printed === 1, `the profile's sheet printed after a restart shows ${printed} ticked boxes, expected 1`);
  }
  await page.goto(address(group));
  await page.getByRole('button', { name: 'Clear marks' }).click();
  await context.close();

  context = await launchKeptBrowser(profile);
  page = await watchedPage(context);
  marks = JSON.stringify(await tickedOn(page, group));
  check(marks === '[]', `the group's marks came back after Clear marks and a restart: ${marks}`);
  marks = JSON.stringify(await tickedOn(page, code));
  check(marks === '[2]', `Clear marks on the group cleared the profile's too: ${marks}`);
  await context.close();
}

// A saved address opened in a browser that never saw the site; and the same
// pages without a seed, which the server sends to the address with its own.
async function bookmarks(browser, saved) {
  const context = await watchedContext(browser);
  const page = await watchedPage(context);
  for (const bookmark of saved) {
    const response = await page.goto(bookmark.url);
    check(response.status() === 200, `${bookmark.url} answers ${response.status()}`);
    sameBytes(await response.body(), bookmark.body, `bookmark ${new URL(bookmark.url).pathname}`);
    const url = new URL(bookmark.url);
    url.searchParams.delete('seed');
    const unseeded = await page.goto(url.href);
    const expected = `${url.pathname}?seed=${seed}&${url.search.slice(1)}`;
    expectAt(page, expected, `${url.pathname}${url.search} without a seed`);
    sameBytes(await unseeded.body(), bookmark.body, `seedless ${url.pathname}`);
  }
  await context.close();
}

// Runs in the page: what a touch screen shows of its targets, hints and
// wide tables.
function touchLayout() {
  const visible = (element) => {
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
  };
  const small = [...document.querySelectorAll('a, button, input, [tabindex]')].filter(visible).filter((element) => {
    const box = element.getBoundingClientRect();
    return box.width < 24 || box.height < 24;
  }).map((element) => `<${element.tagName.toLowerCase()}> "${element.textContent.trim().slice(0, 20)}"`);
  const hints = [...document.querySelectorAll('kbd, p.keys')].filter(visible).length;
  const uncued = [...document.querySelectorAll('.scroll')].filter(visible)
    .filter((box) => box.scrollWidth > box.clientWidth + 1)
    .filter((box) => getComputedStyle(box, '::before').content === 'none').length;
  const attributes = document.querySelector('article.view table.attributes');
  const tops = attributes ? [...attributes.querySelectorAll('tbody th')].map((th) => th.getBoundingClientRect().top) : [];
  return { small, hints, uncued, attributeRows: new Set(tops).size };
}

async function smallScreens(browser) {
  const targets = [
    `/?seed=${seed}`,
    `/set?seed=${seed}&set=2`,
    `/sheet?seed=${seed}&set=2&entry=1`,
    `/animal?seed=${seed}&habitat=${habitat}&place=1`,
    `/table?seed=${seed}&habitat=${habitat}`,
    `/habitats?seed=${seed}`,
    `/cards?seed=${seed}&set=2`,
    `/cards?seed=${seed}&habitat=${habitat}&animal=1`,
    `/sheet?seed=${seed}&set=2&entry=99`,
  ];
  for (const width of [360, 390, 768]) {
    const context = await watchedContext(browser, {
      viewport: { width, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2,
    });
    const page = await watchedPage(context);
    for (const target of targets) {
      await page.goto(address(target));
      const where = `${width} px ${target}`;
      const layout = await page.evaluate(boxesOutsideScreen, width);
      check(layout.innerWidth === width, `${where}: the page is ${layout.innerWidth} px wide`);
      check(layout.scrollWidth <= layout.innerWidth, `${where}: scrolls sideways, ${layout.scrollWidth} px wide`);
      check(layout.outside.length === 0, `${where}: cut off: ${layout.outside.slice(0, 5).join('; ')}`);
      const touch = await page.evaluate(touchLayout);
      check(touch.small.length === 0, `${where}: targets under 24x24 px: ${touch.small.slice(0, 5).join('; ')}`);
      check(touch.hints === 0, `${where}: ${touch.hints} keyboard hints shown on a touch screen`);
      check(touch.uncued === 0, `${where}: ${touch.uncued} wide table(s) without a scroll cue`);
      // The error page's own status is the one console error it may show.
      for (let i = reported.length - 1; i >= 0; --i) {
        if (target.endsWith('99') && reported[i].includes('status of 400')) reported.splice(i, 1);
      }
      if (target.startsWith('/sheet?') && !target.endsWith('99')) {
        check(touch.attributeRows === 4, `${where}: the four attributes take ${touch.attributeRows} rows`);
      }
    }
    // A key press shows the hints from then on.
    await page.goto(address(`/sheet?seed=${seed}&set=2&entry=1`));
    await page.keyboard.press('Shift');
    check((await page.evaluate(touchLayout)).hints > 0, `${width} px: no keyboard hints after a key press`);
    await context.close();
  }
}

// The index filters by name as one types; Enter opens the first left.
async function findByName(page) {
  await page.goto(address(`/set?seed=${seed}&set=3`));
  const names = await page.locator('ol.entries a').allTextContents();
  const wanted = names[names.length - 1].trim().slice(0, 4).toLowerCase();
  await page.locator('#find').fill(wanted);
  const shown = await page.locator('ol.entries a:visible').allTextContents();
  const expected = names.filter((name) => name.toLowerCase().includes(wanted));
  check(shown.length === expected.length && shown.every((name, i) => name === expected[i]),
    `typing "${wanted}" shows [${shown}], expected [${expected}]`);
  await follow(page, () => page.locator('#find').press('Enter'));
  const first = names.indexOf(expected[0]) + 1;
  expectAt(page, `/sheet?seed=${seed}&set=3&entry=${first}`, `Enter after typing "${wanted}"`);
}

// Text, Markdown and JSON open in the browser to read, without a download.
async function readInBrowser(page) {
  await page.goto(address(`/sheet?seed=${seed}&set=2&entry=1`));
  let downloads = 0;
  page.on('download', () => ++downloads);
  for (const format of sheetFormats.filter((f) => f.name !== 'html')) {
    const response = await follow(page, () => page.locator('nav.reading').getByRole('link', { name: format.label, exact: true }).click());
    sameBytes(await response.body(), commandLine('sheet', '2', '1', '--format', format.name), `${format.name} read in the browser`);
    check(/charset=utf-8/.test(response.headers()['content-type']), `${format.name} is shown as ${response.headers()['content-type']}`);
    await page.goBack();
  }
  check(downloads === 0, `reading the sheet as text downloaded ${downloads} file(s)`);
}

async function inSection(name, work) {
  section = name;
  try {
    return await work();
  } catch (error) {
    check(false, error.stack || String(error));
    return undefined;
  }
}

async function main() {
  const saved = [];
  let browser = await launchBrowser();
  const context = await watchedContext(browser);
  await inSection('watcher', () => watcherSeesViolations(context));
  const page = await watchedPage(context);
  saved.push(await inSection('menu to downloads', () => menuToDownloads(page)));
  saved.push(await inSection('habitat', () => habitatSteps(page)));
  await inSection('keys', () => keys(page));
  saved.push(await inSection('profile form', () => profileForm(page)));
  await inSection('printing', () => printedSheet(page));
  await inSection('printing cards', () => printedCards(page));
  await inSection('find by name', () => findByName(page));
  await inSection('read in the browser', () => readInBrowser(page));
  await browser.close();

  browser = await launchBrowser();
  await inSection('bookmarks', () => bookmarks(browser, saved.filter(Boolean)));
  await inSection('wound marks', () => woundMarks(browser));
  await inSection('small screens', () => smallScreens(browser));
  await browser.close();
  await inSection('marks across restarts', () => marksAcrossRestarts());

  section = 'pages';
  for (const line of reported) check(false, line);
}

// Well inside the test's own time limit, so that a hang says where it was.
setTimeout(() => {
  console.error(`FAIL: timed out in ${section}`);
  process.exit(1);
}, 150000).unref();

main().then(
  () => {
    for (const failure of failures) console.error(`FAIL: ${failure}`);
    console.log(`browser walk: ${visited.size} addresses visited, ${comparisons} byte comparisons, `
      + `${failures.length} failure(s)`);
    process.exit(failures.length ? 1 : 0);
  },
  (error) => {
    console.error(`FAIL: ${section}: ${error.stack || error}`);
    process.exit(1);
  },
);
