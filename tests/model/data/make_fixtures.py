#!/usr/bin/env python3
"""Writes the job-file fixtures of the model tests, byte by byte.

Kept apart from the C++ codec on purpose: the files are built here from the
record layout alone, so the reader and writer are checked against an
independent picture of the format. Run it from this folder; the outputs are
committed.
"""
import math
import os
import struct


class Job:
    """Appends the encodings of the job file and hands out object indices."""

    def __init__(self):
        self.b = bytearray()
        self.next_index = 1
        self.classes = {}

    def word(self, v):
        self.b += struct.pack('<H', v)

    def dword(self, v):
        self.b += struct.pack('<I', v & 0xFFFFFFFF)

    def int32(self, v):
        self.b += struct.pack('<i', v)

    def double(self, v):
        self.b += struct.pack('<d', v)

    def text(self, s):
        units = s.encode('utf-16-le')
        n = len(units) // 2
        self.b += b'\xff\xfe\xff'
        if n < 0xFF:
            self.b += bytes([n])
        elif n < 0xFFFE:
            self.b += b'\xff'
            self.word(n)
        else:
            self.b += b'\xff'
            self.word(0xFFFF)
            self.dword(n)
        self.b += units

    def narrow_text(self, s):
        data = s.encode('cp1252')
        assert len(data) < 0xFF
        self.b += bytes([len(data)])
        self.b += data

    def count(self, n):
        if n < 0xFFFF:
            self.word(n)
        else:
            self.word(0xFFFF)
            self.dword(n)

    def new_object(self, name, schema=1, tag=None):
        """The record that opens an object; `tag` forces a raw tag word."""
        if tag is not None:
            self.word(tag)
        elif name not in self.classes:
            self.word(0xFFFF)
            self.word(schema)
            self.word(len(name))
            self.b += name.encode('ascii')
            self.classes[name] = self.next_index
            self.next_index += 1
        else:
            self.word(0x8000 | self.classes[name])
        self.next_index += 1


def ring_area(r):
    inner = 0.0 if r['kind'] == 1 else r['id']
    return 3.141592653589793 / 4.0 * (r['od'] * r['od'] - inner * inner)


def default_ring(**kw):
    r = dict(name='', od=0.0, id=0.0, qty=0, remarks='', thk=0.0, prio=0, material='', kind=0,
             value=0.0, nested=0, custom=[''] * 8)
    r.update(kw)
    return r


def default_stock(**kw):
    s = dict(name='', length=0.0, width=0.0, qty=0, cost=0.0, remarks='', lm=0.0, rm=0.0, tm=0.0,
             bm=0.0, thk=0.0, prio=0, spare=0.0, material='', custom=[''] * 4)
    s.update(kw)
    return s


def write_ring(j, r, narrow=False):
    t = j.narrow_text if narrow else j.text
    t(r['name'])
    j.double(r['od'])
    j.double(r['id'])
    j.int32(r['qty'])
    t(r['remarks'])
    j.double(r['thk'])
    j.int32(r['prio'])
    t(r['material'])
    j.int32(r['kind'])
    j.double(r['value'])
    j.int32(r['nested'])
    j.count(len(r['custom']))
    for c in r['custom']:
        t(c)


def write_stock(j, s):
    j.text(s['name'])
    j.double(s['length'])
    j.double(s['width'])
    j.int32(s['qty'])
    j.double(s['cost'])
    j.text(s['remarks'])
    for k in ('lm', 'rm', 'tm', 'bm', 'thk'):
        j.double(s[k])
    j.int32(s['prio'])
    j.double(s['spare'])
    j.text(s['material'])
    j.count(len(s['custom']))
    for c in s['custom']:
        j.text(c)


def write_pattern(j, p, tags):
    x, y, index, nested = p
    j.new_object('CPatternRing', tag=tags.get(id(p)))
    j.double(x)
    j.double(y)
    j.int32(index)
    j.count(len(nested))
    for q in nested:
        write_pattern(j, q, tags)


def default_settings():
    return dict(mode=1, kerf=0.0, allowance=0.0, texts1=['', '', '', ''], status=0,
                days=41703.0, texts2=['', '', '', ''], spare=0.0)


def write_settings(j, st, format_number):
    j.word(st['mode'])
    j.double(st['kerf'])
    j.double(st['allowance'])
    for t in st['texts1']:
        j.text(t)
    j.dword(st['status'])
    j.double(st['days'])
    for t in st['texts2']:
        j.text(t)
    if format_number >= 210:
        j.double(st['spare'])


def job_bytes(format_number=221, rings=(), stocks=(), layouts=(), settings=None, flags=(0, 0, 0),
              defaults=('steel', 10.0, 0, 1), totals=None, ring_tags=None, stock_tags=None,
              pattern_tags=None, layout_count=None, ring_count=None, narrow_rings=False):
    j = Job()
    j.word(format_number)
    j.word(flags[0])
    j.dword(flags[1])
    j.word(flags[2])
    j.text(defaults[0])
    j.double(defaults[1])
    j.word(defaults[2])
    j.word(defaults[3])
    ring_tags = ring_tags or {}
    stock_tags = stock_tags or {}
    pattern_tags = pattern_tags or {}
    j.count(len(rings) if ring_count is None else ring_count)
    for i, r in enumerate(rings):
        j.new_object('CRing', tag=ring_tags.get(i))
        write_ring(j, r, narrow_rings)
    j.count(len(stocks))
    for i, s in enumerate(stocks):
        if isinstance(stock_tags.get(i), str):
            j.new_object(stock_tags[i])
        else:
            j.new_object('CStock', tag=stock_tags.get(i))
        write_stock(j, s)
    write_settings(j, settings or default_settings(), format_number)
    util, stock_area, part_area, part_count = totals or (0.0, 0.0, 0.0, 0)
    j.double(util)
    j.double(stock_area)
    j.double(part_area)
    j.int32(part_count)
    j.count(len(layouts) if layout_count is None else layout_count)
    for name, times, accepted, parts in layouts:
        j.new_object('CLayout')
        j.text(name)
        j.int32(times)
        j.word(accepted)
        j.count(len(parts))
        for p in parts:
            write_pattern(j, p, pattern_tags)
    return bytes(j.b)


# The full example: two part entries, two plates, settings with project
# details, and two layouts (the second rejected) with a disc in a ring's hole.
R1 = default_ring(name='R1', od=500.0, id=300.0, qty=4, remarks='x' * 300, thk=10.0, material='steel',
                  kind=0, nested=2, custom=['Grade A', '', '', '', '', '', '', 'last'])
D1 = default_ring(name='D1', od=250.0, id=0.0, qty=6, remarks='', thk=10.0, prio=2, material='steel',
                  kind=1, value=1.5, nested=4, custom=[''] * 8)
P1 = default_stock(name='P1', length=2000.0, width=1000.0, qty=3, cost=150.0, lm=10.0, rm=10.0, tm=20.0,
                   bm=20.0, thk=10.0, spare=7.25, material='steel', custom=['loc', '', '', ''])
P2 = default_stock(name='Plate 2', length=1500.0, width=1500.0, qty=1, cost=-1.0, thk=10.0, prio=1,
                   material='steel', remarks='spare plate')
SETTINGS = dict(mode=0, kerf=2.5, allowance=1.0, texts1=['Project X', 'M\u00fcller & Co', 'C-17', ''],
                status=0, days=41703.5, texts2=['J1', 'AB', '', 'line1\r\nline2'], spare=3.0)
PR_DISC_IN_HOLE = (300.0, 300.0, 1, [])
PR_RING = (300.0, 300.0, 0, [PR_DISC_IN_HOLE])
PR_DISC = (800.0, 300.0, 1, [])
PR_REJECTED = (750.0, 750.0, 0, [])
LAYOUTS = [('P1', 2, 1, [PR_RING, PR_DISC]), ('Plate 2', 1, 0, [PR_REJECTED])]


def full_totals():
    per_plate = (ring_area(R1) + ring_area(D1)) + ring_area(D1)
    part_area = 0.0 + per_plate * 2
    stock_area = 0.0 + (1980.0 * 960.0) * 2
    return (part_area * 100.0 / stock_area, stock_area, part_area, 6)


def full(**kw):
    args = dict(rings=[R1, D1], stocks=[P1, P2], layouts=LAYOUTS, settings=SETTINGS, flags=(4, 1, 0),
                defaults=('steel', 10.0, 1, 1), totals=full_totals())
    args.update(kw)
    return job_bytes(**args)


def deep_chain(levels):
    p = (1.0, 1.0, 1, [])
    for _ in range(levels - 1):
        p = (1.0, 1.0, 0, [p])
    return p


def save(name, data):
    os.makedirs(os.path.dirname(name) or '.', exist_ok=True)
    with open(name, 'wb') as f:
        f.write(data)


def main():
    save('default.anj', job_bytes())
    save('two_rings.anj', full())
    # Older versions end the settings after the notes; written back with the
    # current format number and a zero spare number.
    save('format209.anj', full(format_number=209))
    save('format209_written.anj', full(settings=dict(SETTINGS, spare=0.0)))
    # Big-form class tag (0x7FFF, 0x80000000 | index): read like the short form.
    save('big_class_tag.anj', big_tag_file())
    save('narrow_texts.anj', job_bytes(rings=[default_ring(name='Caf\u00e9 \u20ac', material='steel',
                                                            custom=['a'] * 8)], narrow_rings=True))
    save('deep64.anj', full(layouts=[('P1', 1, 1, [deep_chain(64)])]))
    # Both layouts accepted and cut as often as the 32-bit field allows: every
    # count summed over them leaves the 32-bit range.
    save('huge_times.anj', full(layouts=[('P1', 0x7FFFFFFF, 1, [PR_RING, PR_DISC]),
                                         ('Plate 2', 0x7FFFFFFF, 1, [PR_REJECTED])]))

    damaged = {
        'wrong_class': full().replace(b'CRing', b'CRinx', 1),
        'schema2': full().replace(b'\xff\xff\x01\x00\x05\x00CRing', b'\xff\xff\x02\x00\x05\x00CRing', 1),
        'long_class_name': full().replace(b'\x05\x00CRing', b'\x40\x00C' + b'X' * 63, 1),
        'unknown_index': full(ring_tags={1: 0x8003}),
        'index_zero': full(ring_tags={1: 0x8000}),
        'class_tag_names_object': full(ring_tags={1: 0x8002}),
        'object_reference': full(ring_tags={1: 0x0002}),
        'big_object_reference': big_tag_file(0x00000002),
        'null_element': full(ring_tags={1: 0x0000}),
        'record_of_other_class': full(stock_tags={0: 0x8001}),
        'new_record_of_other_class': full(stock_tags={0: 'CLayout'}),
        'dangling_plate_name': full(layouts=[('P9', 1, 1, [PR_DISC])]),
        'part_index_past_end': full(layouts=[('P1', 1, 1, [(1.0, 1.0, 2, [])])]),
        'part_index_negative': full(layouts=[('P1', 1, 1, [(1.0, 1.0, -1, [])])]),
        'nested_part_index_bad': full(layouts=[('P1', 1, 1, [(1.0, 1.0, 0, [(1.0, 1.0, 9, [])])])]),
        'too_deep': full(layouts=[('P1', 1, 1, [deep_chain(65)])]),
        'huge_ring_count': job_bytes(ring_count=0x7FFFFFFF),
        'huge_layout_count': job_bytes(layout_count=0xFFFFFFF0),
        'huge_text_length': full().replace(b'\xff\xfe\xff\x09P\x00r\x00o\x00',
                                           b'\xff\xfe\xff\xff\xff\xff\x00\x00\x00\x40P\x00r\x00o\x00', 1),
        'huge_custom_count': full().replace(b'\x08\x00\xff\xfe\xff\x07G\x00',
                                            b'\xff\xff\x00\x00\x00\x10\xff\xfe\xff\x07G\x00', 1),
        'header_only': full()[:9],
    }
    damaged.update(hostile_numbers())
    for name, data in damaged.items():
        assert data != full(), name
        save('damaged/%s.anj' % name, data)
    for name, data in extreme_numbers().items():
        save('extreme/%s.anj' % name, data)


# Lengths (sizes, margins, kerf, allowance, thicknesses, centres) beyond this
# many millimetres, or numbers that are not finite, are no plate or part.
LENGTH_BOUND = 1e8
NAN = float('nan')
INF = float('inf')


def with_ring(**kw):
    return full(rings=[dict(R1, **kw), D1])


def with_plate(**kw):
    return full(stocks=[dict(P1, **kw), P2])


def with_settings(**kw):
    return full(settings=dict(SETTINGS, **kw))


def with_placed(x, y):
    return full(layouts=[('P1', 2, 1, [(x, y, 0, [PR_DISC_IN_HOLE]), PR_DISC]),
                         ('Plate 2', 1, 0, [PR_REJECTED])])


def flipped(data, at, bit):
    b = bytearray(data)
    b[at] ^= 1 << bit
    return bytes(b)


def hostile_numbers():
    """Job files whose numbers no plate or part can have: refused."""
    past = math.nextafter(LENGTH_BOUND, INF)
    return {
        'nan_outer_diameter': with_ring(od=NAN),
        'inf_inner_diameter': with_ring(id=INF),
        'huge_ring_thickness': with_ring(thk=1e308),
        'nan_ring_value': with_ring(value=NAN),
        'inf_plate_length': with_plate(length=INF),
        'huge_plate_width': with_plate(width=1e308),
        'huge_negative_margin': with_plate(lm=-1e308),
        'nan_bottom_margin': with_plate(bm=NAN),
        'plate_length_past_bound': with_plate(length=past),
        'inf_plate_cost': with_plate(cost=-INF),
        'nan_plate_spare': with_plate(spare=NAN),
        'minus_inf_kerf': with_settings(kerf=-INF),
        'huge_allowance': with_settings(allowance=1e308),
        'nan_settings_spare': with_settings(spare=NAN),
        'nan_default_thickness': full(defaults=('steel', NAN, 1, 1)),
        'huge_placed_x': with_placed(1e308, 300.0),
        'inf_placed_y': with_placed(300.0, -INF),
        'nan_nested_x': full(layouts=[('P1', 2, 1, [(300.0, 300.0, 0, [(NAN, 300.0, 1, [])])])]),
        # Byte 1451 is the top byte of the disc-in-hole's x (300): this bit
        # makes it 300 x 2^512.
        'flipped_bit_1451': flipped(full(), 1451, 5),
    }


def extreme_numbers():
    """Job files at the edges of what a job can hold: read, and written out within bounds."""
    b = LENGTH_BOUND
    huge_plate = dict(P1, length=b, width=b, lm=b / 10, rm=b / 10, tm=b / 10, bm=b / 10)
    return {
        'negative_sizes': full(rings=[dict(R1, od=-500.0, id=-300.0), dict(D1, od=-250.0)],
                               stocks=[dict(P1, length=-2000.0, width=-1000.0, lm=-10.0), P2],
                               settings=dict(SETTINGS, kerf=-2.5, allowance=-1.0)),
        'zero_sizes': full(rings=[dict(R1, od=0.0, id=0.0), dict(D1, od=0.0)],
                           stocks=[dict(P1, length=0.0, width=0.0, lm=0.0, rm=0.0, tm=0.0, bm=0.0), P2]),
        'at_length_bound': full(rings=[dict(R1, od=b, id=b / 2, thk=b), dict(D1, od=b / 4)],
                                stocks=[huge_plate, P2],
                                settings=dict(SETTINGS, kerf=b, allowance=-b),
                                layouts=[('P1', 2, 1, [(b, b, 0, [(-b, b, 1, [])]), (-b, -b, 1, [])]),
                                         ('Plate 2', 1, 0, [(b, -b, 0, [])])]),
        'margins_past_plate': full(stocks=[dict(P1, length=100.0, width=50.0, lm=b, rm=b, tm=-b, bm=b), P2]),
        'far_off_plate': with_placed(-b, b),
        'tiny_numbers': with_placed(5e-324, -5e-324),
    }


def big_tag_file(value=None):
    """The full example with the second part entry's tag in the big form."""
    data = full()
    short = b'\x01\x80' + b'\xff\xfe\xff\x02D\x001\x00'
    big = b'\xff\x7f' + struct.pack('<I', 0x80000001 if value is None else value) + short[2:]
    assert data.count(short) == 1
    return data.replace(short, big, 1)


if __name__ == '__main__':
    main()
