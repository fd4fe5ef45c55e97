'use strict';
// Audits every kind of page of a running `bestiary serve` in headless
// Chromium: axe-core at WCAG 2.2 A and AA, Lighthouse's accessibility and
// best-practices categories (each must score 100), and a walk by keyboard
// alone from the menu to a sheet, its reroll, its .DOC and back, with a
// visible focus at every step.
//
// usage: node audit.js http://127.0.0.1:PORT SEED
const net = require('net');
const axe = require('axe-core');
const { launchBrowser, watchedContext, watchedPage, reported, follow, downloadBy } = require('./browser_session');

const [base, seedText] = process.argv.slice(2);
const seed = Number(seedText);
const failures = [];
const check = (ok, message) => { if (!ok) failures.push(message); return ok; };
const address = (target) => new URL(target, base).href;

const kinds = {
  menu: `/?seed=${seed}`,
  index: `/set?seed=${seed}&set=3`,
  sheet: `/sheet?seed=${seed}&set=2&entry=1`,
  profile: `/profile?seed=${seed}&code=7A3F21`,
  habitats: `/habitats?seed=${seed}`,
  table: `/table?seed=${seed}&habitat=3`,
  animal: `/animal?seed=${seed}&habitat=3&place=2`,
  group: `/group?seed=${seed}&habitat=3&animal=2&size=3`,
  'set booklet': `/booklet?seed=${seed}&set=2`,
  'table booklet': `/booklet?seed=${seed}&habitat=3`,
  'set cards': `/cards?seed=${seed}&set=3`,
  'group cards': `/cards?seed=${seed}&habitat=3&animal=2&size=3&paper=letter`,
  'bad request': `/sheet?seed=${seed}&set=2&entry=99`,
  'not found': `/nothing?seed=${seed}`,
};
// Lighthouse audits only pages answered 200; axe covers the error pages.
const lighthousePages = ['menu', 'index', 'sheet', 'table', 'animal', 'group', 'set booklet', 'table booklet',
  'set cards', 'group cards'];
const errorPages = [kinds['bad request'], kinds['not found']].map(address);
const wcagTags = ['wcag2a', 'wcag2aa', 'wcag21aa', 'wcag22aa'];

async function axeViolations(page) {
  // Evaluated through the driver, which the pages' content policy does not
  // govern; the pages themselves run only their own script.
  await page.evaluate(axe.source);
  const results = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }),
    wcagTags);
  return results.violations.map((v) => `${v.id} (${v.nodes.length}): ${v.nodes.slice(0, 2).map((n) => n.target).join(', ')}`);
}

async function axeAudit(browser) {
  const summary = [];
  for (const [width, options] of [[1280, {}], [390, { isMobile: true, hasTouch: true }]]) {
    const context = await watchedContext(browser, { viewport: { width, height: 900 }, ...options });
    const page = await watchedPage(context);
    for (const [kind, target] of Object.entries(kinds)) {
      await page.goto(address(target));
      const violations = await axeViolations(page);
      check(violations.length === 0, `axe at ${width} px, ${kind} ${target}: ${violations.join('; ')}`);
      summary.push(violations.length);
    }
    // The index with its list filtered.
    await page.goto(address(kinds.index));
    await page.fill('#find', 'wo');
    check((await axeViolations(page)).length === 0, `axe at ${width} px: the filtered index`);
    await context.close();
  }
  console.log(`axe: ${summary.length + 2} page audits at ${wcagTags.join(', ')}, `
    + `${summary.reduce((a, b) => a + b, 0)} violations`);
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function lighthouseAudit() {
  const { default: lighthouse } = await import('lighthouse');
  const port = await freePort();
  const { chromium } = require('playwright-core');
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || 'chromium', chromiumSandbox: false, timeout: 20000,
    args: [`--remote-debugging-port=${port}`],
  });
  try {
    for (const kind of lighthousePages) {
      const result = await lighthouse(address(kinds[kind]), {
        port, output: 'json', logLevel: 'error', onlyCategories: ['accessibility', 'best-practices'],
        formFactor: 'desktop', screenEmulation: { disabled: true }, throttlingMethod: 'provided',
      });
      const { categories, audits } = result.lhr;
      const scores = Object.values(categories).map((category) => `${category.id} ${Math.round(category.score * 100)}`);
      console.log(`lighthouse ${kind}: ${scores.join(', ')}`);
      for (const category of Object.values(categories)) {
        if (category.score === 1) continue;
        const failed = category.auditRefs.filter((ref) => ref.weight > 0 && audits[ref.id].score !== 1)
          .map((ref) => `${ref.id}: ${audits[ref.id].title}`);
        check(false, `lighthouse ${kind}: ${category.id} ${Math.round(category.score * 100)}: ${failed.join('; ')}`);
      }
    }
  } finally {
    await browser.close();
  }
}

// Tab until `wanted` holds for the focused element, checking that every
// element the focus lands on shows it.
async function tabTo(page, wanted, what) {
  for (let step = 0; step < 60; ++step) {
    await page.keyboard.press('Tab');
    const focus = await page.evaluate(() => {
      const element = document.activeElement;
      if (!element || element === document.body) return null;
      const style = getComputedStyle(element);
      return {
        text: element.textContent.trim(), href: element.getAttribute('href') || '', key: element.dataset.key || '',
        tag: element.tagName, visible: element.matches(':focus-visible') && style.outlineStyle !== 'none'
          && parseFloat(style.outlineWidth) >= 2,
      };
    });
    if (!focus) continue;
    check(focus.visible, `keyboard walk: no visible focus on <${focus.tag}> "${focus.text.slice(0, 30)}" on ${page.url()}`);
    if (wanted(focus)) return;
  }
  throw new Error(`keyboard walk: Tab never reached ${what} on ${page.url()}`);
}

async function keyboardWalk(browser) {
  const context = await watchedContext(browser, { acceptDownloads: true });
  const page = await watchedPage(context);
  await page.goto(address(kinds.menu));
  await tabTo(page, (f) => f.key === '2', 'the tile of set 2');
  await follow(page, () => page.keyboard.press('Enter'));
  check(page.url() === address(`/set?seed=${seed}&set=2`), `keyboard walk: Enter on set 2 led to ${page.url()}`);
  await tabTo(page, (f) => f.href.startsWith('/sheet?'), 'the first entry');
  await follow(page, () => page.keyboard.press('Enter'));
  check(page.url() === address(`/sheet?seed=${seed}&set=2&entry=1`), `keyboard walk: the first entry led to ${page.url()}`);
  await tabTo(page, (f) => f.key === ' ', 'Reroll');
  await follow(page, () => page.keyboard.press('Enter'));
  check(page.url() === address(`/sheet?seed=${seed}&set=2&entry=1&rerolls=1`), `keyboard walk: Reroll led to ${page.url()}`);
  await tabTo(page, (f) => f.key === 'P', 'the .DOC download');
  const file = await downloadBy(page, () => page.keyboard.press('Enter'));
  check(/\.DOC$/.test(file.name) && file.bytes.length > 0, `keyboard walk: the download is ${file.name}`);
  await tabTo(page, (f) => f.key === 'R', 'Menu');
  await follow(page, () => page.keyboard.press('Enter'));
  check(page.url() === address(`/?seed=${seed}`), `keyboard walk: Menu led to ${page.url()}`);
  await context.close();
}

async function main() {
  const browser = await launchBrowser();
  await axeAudit(browser);
  await keyboardWalk(browser);
  await browser.close();
  await lighthouseAudit();
  // An error page's own status is the one error its console may show.
  const expected = (line) => errorPages.some((page) => line.startsWith(`${page}: console error: Failed to load resource`));
  for (const line of reported) check(expected(line), line);
}

main().then(
  () => {
    for (const failure of failures) console.error(`FAIL: ${failure}`);
    process.exit(failures.length ? 1 : 0);
  },
  (error) => {
    console.error(`FAIL: ${error.stack || error}`);
    process.exit(1);
  },
);
