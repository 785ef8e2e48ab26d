# The sum of i mod 7 for i from 1 to ten million.
s = 0
for i in range(1, 10000001):
    s = s + i % 7
print(s)
