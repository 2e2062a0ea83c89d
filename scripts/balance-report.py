#!/usr/bin/env python3
"""Writes the balance report from the records of scripts/balance's games.

Each record is one game's JSON (fivebanners --autoplay-record): its strategy,
kingdom, seed, outcome, cause and the territory of every day. The report is
balance.md in the output folder with two plots beside it in balance/.
"""
import argparse
import collections
import json
import pathlib
import statistics

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.ticker import MaxNLocator  # noqa: E402

KINGDOMS = ["Blue", "Red", "Purple", "Green", "Orange"]
STRATEGIES = ["idle", "greedy", "turtle"]
# The kingdoms' outline colours on the map.
COLOURS = {"Blue": "#2f6fe8", "Red": "#d8262b", "Purple": "#8e3fc2", "Green": "#2ea043", "Orange": "#f28c1a"}
PROPERTIES = 50


def read_records(folder):
    records = []
    for path in sorted(pathlib.Path(folder).glob("*.json")):
        with open(path, encoding="utf-8") as file:
            records.append(json.load(file))
    return records


def held_by_day(record, days):
    """The player's properties on each day from the first, the last day's carried on after the end."""
    held = [day["held"] for day in record["territory"]] or [0]
    if record["outcome"] == "won":
        held[-1] = PROPERTIES
    return (held + [held[-1]] * days)[: days + 1]


def share(part, whole):
    return f"{100 * part / whole:.0f} %" if whole else "–"


def median_or_dash(values):
    return f"{statistics.median(values):.0f}" if values else "–"


def plot_territory(records, strategies, days, path):
    figure, axes = plt.subplots(1, len(strategies), figsize=(5 * len(strategies), 4.2), sharey=True, squeeze=False)
    for axis, strategy in zip(axes[0], strategies):
        for kingdom in KINGDOMS:
            games = [r for r in records if r["strategy"] == strategy and r["kingdom"] == kingdom]
            if not games:
                continue
            lengths = max(len(r["territory"]) for r in games)
            span = min(days, lengths)
            rows = [held_by_day(r, span) for r in games]
            mean = [statistics.fmean(row[i] for row in rows) for i in range(span + 1)]
            axis.plot(range(1, span + 2), mean, color=COLOURS[kingdom], label=kingdom, linewidth=2)
        axis.set_title(f"{strategy}: properties held (mean of the seeds)")
        axis.set_xlabel("day")
        axis.set_ylim(0, PROPERTIES + 2)
        axis.grid(alpha=0.3)
    axes[0][0].set_ylabel("properties held by the player")
    axes[0][0].legend(title="player's kingdom", loc="upper left")
    figure.tight_layout()
    figure.savefig(path, dpi=100)
    plt.close(figure)


def plot_lengths(records, strategies, path):
    figure, axes = plt.subplots(1, len(strategies), figsize=(5 * len(strategies), 4.2), squeeze=False)
    colours = {"won": "#2ea043", "lost": "#d8262b", "undecided": "#8a8c99"}
    for axis, strategy in zip(axes[0], strategies):
        games = [r for r in records if r["strategy"] == strategy]
        longest = max((r["days"] for r in games), default=1)
        bins = list(range(0, longest + 10, max(1, (longest + 9) // 25)))
        stacks = [[r["days"] for r in games if r["outcome"] == outcome] for outcome in colours]
        axis.hist(stacks, bins=bins, stacked=True, color=list(colours.values()), label=list(colours))
        axis.set_title(f"{strategy}: length of the games")
        axis.set_xlabel("days played")
        axis.set_ylabel("games")
        axis.yaxis.set_major_locator(MaxNLocator(integer=True))
        axis.grid(alpha=0.3)
        axis.legend()
    figure.tight_layout()
    figure.savefig(path, dpi=100)
    plt.close(figure)


def report(records, seeds, days, tuning):
    strategies = [s for s in STRATEGIES if any(r["strategy"] == s for r in records)]
    lines = ["# Balance of the shipped content", ""]
    lines.append(f"Written by `scripts/balance` from {len(records)} games: {seeds} seeds (1 to {seeds}) of each "
                 f"kingdom with each strategy of the computer player (`fivebanners --autoplay`), headless, each "
                 f"played to its end or to day {days + 1} (then counted as undecided).")
    lines += ["", "## Win rate", "", "| kingdom | " + " | ".join(strategies) + " |",
              "|---|" + "---|" * len(strategies)]
    for kingdom in KINGDOMS:
        cells = []
        for strategy in strategies:
            games = [r for r in records if r["strategy"] == strategy and r["kingdom"] == kingdom]
            won = sum(r["outcome"] == "won" for r in games)
            cells.append(f"{share(won, len(games))} ({won}/{len(games)})")
        lines.append(f"| {kingdom} | " + " | ".join(cells) + " |")

    lines += ["", "## Days to win or lose", "",
              "Median days played (first and last quartile) of the games won and of the games lost.", "",
              "| kingdom | strategy | won: days | lost: days | undecided |", "|---|---|---|---|---|"]
    for strategy in strategies:
        for kingdom in KINGDOMS:
            games = [r for r in records if r["strategy"] == strategy and r["kingdom"] == kingdom]
            cells = []
            for outcome in ("won", "lost"):
                spans = sorted(r["days"] for r in games if r["outcome"] == outcome)
                if len(spans) >= 2:
                    q = statistics.quantiles(spans, n=4)
                    cells.append(f"{statistics.median(spans):.0f} ({q[0]:.0f}–{q[2]:.0f})")
                else:
                    cells.append(median_or_dash(spans))
            undecided = sum(r["outcome"] == "undecided" for r in games)
            lines.append(f"| {kingdom} | {strategy} | {cells[0]} | {cells[1]} | {undecided} |")

    lines += ["", "## Causes of defeat", "", "Games lost, by what ended them.", ""]
    causes = sorted({r["cause"] for r in records if r["outcome"] == "lost"})
    if causes:
        lines += ["| strategy | kingdom | " + " | ".join(causes) + " |", "|---|---|" + "---|" * len(causes)]
        for strategy in strategies:
            for kingdom in KINGDOMS:
                counted = collections.Counter(r["cause"] for r in records if r["strategy"] == strategy
                                              and r["kingdom"] == kingdom and r["outcome"] == "lost")
                if counted:
                    lines.append(f"| {strategy} | {kingdom} | " + " | ".join(str(counted[c]) for c in causes) + " |")
    else:
        lines.append("No game was lost.")

    lines += ["", "## Plots", "",
              "Properties held by the player day by day, the mean over the seeds of each kingdom (a won game "
              "counts every property from its last day on, a lost one keeps what it held on its last day):", "",
              "![Territory held over time](balance/territory.png)", "",
              "How long the games lasted, by outcome:", "", "![Game lengths](balance/lengths.png)", ""]
    if tuning and tuning.exists():
        lines += [tuning.read_text(encoding="utf-8").rstrip(), ""]
    return "\n".join(lines), strategies


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--records", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seeds", type=int, required=True)
    parser.add_argument("--days", type=int, required=True)
    parser.add_argument("--tuning", type=pathlib.Path, help="hand-written notes on the tuning, added at the end")
    arguments = parser.parse_args()
    records = read_records(arguments.records)
    if not records:
        raise SystemExit("balance-report: no game records in " + arguments.records)
    out = pathlib.Path(arguments.out)
    (out / "balance").mkdir(parents=True, exist_ok=True)
    text, strategies = report(records, arguments.seeds, arguments.days, arguments.tuning)
    plot_territory(records, strategies, arguments.days, out / "balance" / "territory.png")
    plot_lengths(records, strategies, out / "balance" / "lengths.png")
    (out / "balance.md").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
